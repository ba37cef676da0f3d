/*
 * Reads a clip set's file into entries that keep names unresolved and leave omitted values empty,
 * so that ClipSet can tell what a clip inherits. Members that a pose or key does not know as its
 * own become channels, whose names are checked only when the clips are compiled.
 */
#include "engine/anim/ClipScript.h"

#include <algorithm>

namespace engine {

constexpr auto enumNames(Clip::Approach) {
    return std::array{"smooth", "linear", "in", "out"};
}

namespace {

/// Every member that is not one of the record's own is a channel.
void readChannels(Fields& fields, ClipScript::Channels& channels, std::initializer_list<std::string_view> own) {
    // A new member of a pose or key must be added to its own list too, or it is read again as a
    // channel.
    for (const std::string& name : fields.memberNames())
        if (std::ranges::find(own, name) == own.end())
            fields(name, channels[name]);
}

}  // namespace

void ClipScript::PoseEntry::describe(Fields& fields) {
    fields("like", like);
    readChannels(fields, channels, {"like"});
}

void ClipScript::KeyEntry::describe(Fields& fields) {
    fields("at", at)("ease", ease)("pose", pose.like);
    readChannels(fields, pose.channels, {"at", "ease", "pose"});
}

void ClipScript::ClipEntry::describe(Fields& fields) {
    fields("like", like)("length", length)("loop", loop)("next", next)("fade", fade)("hold", hold)("blow", blow);
    fields("keys", keys)("waves", waves);
    // Wave cycles are later divided by the length.
    if (length && *length <= 0)
        fields.fail("the length must be above 0");
    // Sampling searches the keys by halving, which needs this order.
    if (!std::ranges::is_sorted(keys, {}, &KeyEntry::at))
        fields.fail("the keys are not in order of time");
}

void ClipScript::describe(Fields& fields) {
    fields("extends", extends)("bones", bones)("start", start)("triggers", triggers)("poses", poses)("clips", clips);
}

}  // namespace engine
