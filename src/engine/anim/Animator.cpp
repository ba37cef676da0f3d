/*
 * Keeps the clocks of a current clip and of the one it fades from, and turns them into bone poses
 * only before drawing. Calls to play switch clips at once, while a trigger waits for the late
 * frame, which moves the clocks and then follows the trigger or the clip's successor. Posing mixes
 * the two clocks by the fade time that is left.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/ClipSet.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

// The move is scaled by the rest scale, so 0.5 on a bone of scale 2 shifts it by 1. The turn comes
// on the right of the rest rotation, so it is about the bone's own axes.
Pose displaced(const Pose& rest, const BoneOffset& offset) {
    return {rest.position + rest.scale * offset.move, rest.rotation * fromEuler(offset.turn), rest.scale * offset.size};
}

Pose blend(const Pose& from, const Pose& to, float t) {
    return {glm::mix(from.position, to.position, t), glm::slerp(from.rotation, to.rotation, t),
            glm::mix(from.scale, to.scale, t)};
}

}  // namespace

// The modulo also wraps backwards: in a loop of length 1, going 0.3 back from 0.1 gives 0.8.
// Without a loop the clock rests exactly on 0 or on the length.
void Animator::Playhead::advance(float seconds) {
    time = clip->loop ? glm::mod(time + seconds, clip->length) : std::clamp(time + seconds, 0.f, clip->length);
}

void Animator::describe(Fields& fields) {
    fields("clips", clips)("speed", rate);
    // The playheads point into a clip set, so they start afresh from the one just read.
    if (fields.reading())
        rewind();
}

void Animator::play(std::string_view name, float from) {
    if (!has(name))
        return reportMissing(name);
    if (!node().activeInScene())
        return;
    const Clip& clip = *clips->find(name);
    fadeInto(clip, from * clip.length);
    triggered = nullptr;
    stopped = false;
}

bool Animator::has(std::string_view clip) const {
    return clips && clips->find(clip);
}

const std::string& Animator::clipName() const {
    static const std::string kNone;
    return current.clip ? current.clip->name : kNone;
}

float Animator::clipLength() const {
    return current.clip ? current.clip->length : 0;
}

void Animator::setTrigger(std::string_view trigger) {
    if (!clips || !clips->triggers.contains(trigger))
        return reportMissing(trigger);
    if (!node().activeInScene())
        return;
    // Only notes the clip; onLateFrame makes the switch. A later trigger replaces one that still
    // waits.
    triggered = clips->find(clips->triggers.find(trigger)->second);
    stopped = false;
}

// Compares clips, not trigger names: a waiting trigger is also dropped by another one that leads
// to the same clip.
void Animator::resetTrigger(std::string_view trigger) {
    if (!triggered)
        return;
    const auto entry = clips->triggers.find(trigger);
    if (entry != clips->triggers.end() && entry->second == triggered->name)
        triggered = nullptr;
}

void Animator::onCreate() {
    Renderer::get().beforeDrawing.connect(this, &Animator::pose);
}

void Animator::onLateFrame() {
    if (!current.clip || stopped)
        return;
    const float seconds = GameTime::get().delta() * rate;
    current.advance(seconds);
    // The fade runs down by the absolute step, so it ends in backward play too; at speed 0 the mix
    // stands still.
    if (fadeLeft > 0) {
        fadingOut.advance(seconds);
        fadeLeft -= std::abs(seconds);
    }

    const Clip& clip = *current.clip;
    // A hold beyond the clip's length counts as its end, since a clock that does not loop never
    // passes the length.
    if (triggered && current.time >= std::min(clip.hold, clip.length)) {
        // A loop that is asked for again just goes on.
        if (triggered != &clip || !clip.loop)
            fadeInto(*triggered, 0);
        triggered = nullptr;
    } else if (current.time >= clip.length && !clip.next.empty()) {
        fadeInto(*clips->find(clip.next), 0);
    }
}

void Animator::rewind() {
    current = {clips ? clips->find(clips->start) : nullptr};
    fadeLeft = 0;
    triggered = nullptr;
    stopped = false;
}

// Needs a current clip. With a fade of 0.08 and 0.06 left, the current clip shows only a quarter,
// so the older one stays the source; with 0.02 left, the current one becomes it.
void Animator::fadeInto(const Clip& clip, float time) {
    // Of two clips that are still being mixed, the one that shows more is the one to fade from.
    if (fadeLeft <= current.clip->fade / 2)
        fadingOut = current;
    current = {&clip, time};
    fadeLeft = clip.fade;
}

void Animator::pose() {
    if (!active() || !current.clip)
        return;
    // The bones are sought at the first posing, so that their rest poses are taken before this
    // animator has moved them.
    if (bones.empty())
        findBones();
    for (size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        if (!bone.node)
            continue;
        Pose posed = displaced(bone.rest, current.clip->sample(i, current.time));
        if (fadeLeft > 0) {
            const Pose before = displaced(bone.rest, fadingOut.clip->sample(i, fadingOut.time));
            // The old clip's weight falls from 1 to 0. A fade of 0 never gets here, so nothing is
            // divided by zero.
            posed = blend(posed, before, fadeLeft / current.clip->fade);
        }
        bone.node->setLocalPose(posed);
    }
}

void Animator::findBones() {
    bones.resize(clips->bones.size());
    node().visit([this](Node& candidate) {
        const auto name = std::ranges::find(clips->bones, candidate.name);
        if (name == clips->bones.end())
            return;
        // The first node visited with a bone's name is kept. A bone without a node stays empty,
        // and posing skips it.
        if (Bone& bone = bones[size_t(name - clips->bones.begin())]; !bone.node)
            bone = {&candidate, candidate.localPose()};
    });
}

void Animator::reportMissing(std::string_view name) const {
    const std::string set = clips ? clips->path() + ClipSet::kExtension : "the clips of " + node().path();
    Resources::get().missed.emit("\"" + std::string(name) + "\" in " + set);
}

}  // namespace engine
