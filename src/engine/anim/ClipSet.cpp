/*
 * Builds a clip set from a file and the files it extends: it reads the chain, joins the bones and
 * triggers, compiles each clip, then checks that the clips named by others exist. Scripts stand
 * with the extending file first, and searches run in that order, so its definitions win. Poses and
 * waves address bones by their index in the joined list, which must be complete before the first
 * clip is compiled.
 */
#include "engine/anim/ClipSet.h"

#include <algorithm>

#include "engine/anim/ClipScript.h"
#include "engine/content/ContentError.h"
#include "engine/content/Json.h"

namespace engine {
namespace {

/// A longer chain of "extends" or "like" can only be a circle.
constexpr size_t kLongestChain = 16;

/// The file, then the one it extends, and so on.
std::vector<ClipScript> readScripts(const ResourceFile& first) {
    std::vector<ClipScript> scripts;
    for (std::optional<ResourceFile> file = first;;) {
        // This reference holds only for the current round, since the next emplace_back may move
        // the scripts.
        ClipScript& script = scripts.emplace_back();
        script.file = file->name;
        readContent(*file, script);
        if (script.extends.empty())
            return scripts;
        file = Resources::get().find(script.extends, ClipSet::kExtension);
        if (!file)
            throw ContentError(script.file, "it extends " + script.extends + ", which does not exist");
        // Up to 17 files can be chained; if the 17th extends yet another, the chain is taken for a
        // circle.
        if (scripts.size() > kLongestChain)
            throw ContentError(first.name, "it extends itself");
    }
}

/// Turns the names in a chain of scripts into clips. A name means its latest definition, so a file that redefines
/// a pose changes the clips it inherits too; only a "like" of an entry's own name means the inherited entry.
class ClipCompiler {
public:
    ClipCompiler(const std::vector<ClipScript>& scripts, const std::vector<std::string>& bones)
        : scripts(scripts), bones(bones) {}

    Clip clip(const std::string& name) {
        // Faults are reported under the clip asked for, even if they lie in an entry that it
        // inherits.
        place = scripts.front().file + ", clip " + name;
        Clip result = inheritedClip(name, {});
        result.name = name;
        return result;
    }

private:
    /// Where a search for a name begins, and how many "like"s led to it.
    struct Search {
        size_t script = 0;
        size_t depth = 0;

        // If "hit" in script 0 is like "hit", the search goes on from script 1; if it is like
        // "idle", it begins again at script 0. The depth grows either way, which is what stops two
        // entries that are like each other.
        Search follow(const std::string& from, const std::string& to) const {
            return {from == to ? script + 1 : 0, depth + 1};
        }
    };

    template <class Entry>
    const Entry& find(std::map<std::string, Entry> ClipScript::*table, const std::string& name, Search& search) const {
        if (search.depth > kLongestChain)
            fail("\"" + name + "\" is like itself");
        // Leaves the search at the script where the entry was found, so that a "like" of the same
        // name carries on behind that one.
        for (; search.script < scripts.size(); ++search.script) {
            const auto& entries = scripts[search.script].*table;
            if (const auto entry = entries.find(name); entry != entries.end())
                return entry->second;
        }
        fail("nothing is called \"" + name + "\"");
    }

    // Builds the inherited clip first, then lays this entry over it. The length comes before the
    // blow: from a length of 1 with its blow at 0.5, a length of 2 puts the blow at 1, and a blow
    // of 1.5 then makes the clip 2.5 long.
    Clip inheritedClip(const std::string& name, Search search) const {
        const ClipScript::ClipEntry& entry = find(&ClipScript::clips, name, search);
        Clip result = entry.like.empty() ? Clip() : inheritedClip(entry.like, search.follow(name, entry.like));
        if (entry.length)
            result.stretchTo(*entry.length);
        // Without an inherited blow there is no wind-up to stretch, and moveBlowTo would divide by
        // 0; the value is just set below.
        if (entry.blow && result.blow > 0)
            result.moveBlowTo(*entry.blow);
        result.blow = entry.blow.value_or(result.blow);
        result.loop = entry.loop.value_or(result.loop);
        result.next = entry.next.value_or(result.next);
        result.fade = entry.fade.value_or(result.fade);
        result.hold = entry.hold.value_or(result.hold);

        // An entry's own keys replace all the inherited ones, whereas its waves replace only those
        // on the same bone and channel.
        if (!entry.keys.empty())
            result.keys.clear();
        // A key's pose has no name, so its "like" always begins at the first script and gets the
        // latest definition.
        for (const ClipScript::KeyEntry& key : entry.keys)
            result.keys.push_back({key.at, key.ease, pose(key.pose, "", {})});
        for (const auto& [channelName, wave] : entry.waves) {
            const auto [bone, channel] = parseChannel(channelName);
            // The script counts cycles over the whole clip, so 3 in a clip of 2 seconds are 1.5 a
            // second. The length must be final by now.
            const Clip::Wave added{bone, channel, wave.by, wave.cycles / result.length, wave.lag};
            std::erase_if(result.waves,
                          [&](auto& old) { return old.bone == added.bone && old.channel == added.channel; });
            result.waves.push_back(added);
        }
        return result;
    }

    BonePose pose(const ClipScript::PoseEntry& entry, const std::string& name, Search search) const {
        // Bones start without any offset; the base pose replaces that, and the entry's channels
        // then overwrite single values.
        BonePose result(bones.size());
        if (!entry.like.empty()) {
            search = search.follow(name, entry.like);
            const ClipScript::PoseEntry& base = find(&ClipScript::poses, entry.like, search);
            result = pose(base, entry.like, search);
        }
        for (const auto& [channelName, value] : entry.channels) {
            const auto [bone, channel] = parseChannel(channelName);
            result[bone].*channel = value;
        }
        return result;
    }

    std::pair<size_t, Channel> parseChannel(const std::string& name) const {
        static constexpr std::pair<const char*, Channel> kEndings[] = {
            {"", &BoneOffset::turn}, {".move", &BoneOffset::move}, {".size", &BoneOffset::size}};
        // All that follows the bone's name must be an ending, so "armL.move" does not match a bone
        // "arm", which would leave "L.move".
        for (size_t bone = 0; bone < bones.size(); ++bone)
            for (const auto& [ending, channel] : kEndings)
                if (name.starts_with(bones[bone]) && std::string_view(name).substr(bones[bone].size()) == ending)
                    return {bone, channel};
        fail("\"" + name + "\" names no bone's turn, move or size");
    }

    [[noreturn]] void fail(const std::string& fault) const { throw ContentError(place, fault); }

    const std::vector<ClipScript>& scripts;
    const std::vector<std::string>& bones;
    std::string place;
};

// Runs after all clips are compiled, since a clip may name one that comes later. Animator uses the
// clips found by these names without a test for null.
void checkClipNames(const ClipSet& set, const std::string& file) {
    const auto check = [&](const std::string& name, const std::string& user) {
        if (!set.find(name))
            throw ContentError(file + ", " + user, "there is no clip \"" + name + "\"");
    };
    check(set.start, "start");
    for (const auto& [trigger, clip] : set.triggers)
        check(clip, "trigger " + trigger);
    for (const auto& [name, clip] : set.clips)
        if (!clip.next.empty())
            check(clip.next, "clip " + name);
}

}  // namespace

std::unique_ptr<ClipSet> ClipSet::load(const ResourceFile& file) {
    const std::vector<ClipScript> scripts = readScripts(file);
    auto set = std::make_unique<ClipSet>();
    for (const ClipScript& script : scripts) {
        set->bones.insert(set->bones.end(), script.bones.begin(), script.bones.end());
        // Inserting keeps a trigger that is already there, so the extending file's choice stands.
        set->triggers.insert(script.triggers.begin(), script.triggers.end());
        if (set->start.empty())
            set->start = script.start;
    }

    // The compiler holds references to the scripts and the bones, so both must outlive it and stay
    // unchanged.
    ClipCompiler compiler(scripts, set->bones);
    // A name that occurs in several files is compiled once, and always from the first script on,
    // whichever file lists it.
    for (const ClipScript& script : scripts)
        for (const auto& [name, entry] : script.clips)
            if (!set->find(name))
                set->clips[name] = compiler.clip(name);
    checkClipNames(*set, file.name);
    return set;
}

const Clip* ClipSet::find(std::string_view name) const {
    const auto clip = clips.find(name);
    return clip == clips.end() ? nullptr : &clip->second;
}

}  // namespace engine
