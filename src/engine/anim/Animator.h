#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct Clip;
struct ClipSet;

/// Plays the named clips of a clip set on the bones below its node. Only its clock runs in every frame: the bones
/// are posed when a frame is drawn, so no rule of the game may depend on where one is.
/// Whenever its node is shown, it begins with the set's start clip.
class Animator : public Component {
public:
    void describe(Fields& fields) override;

    /// Fades into a clip, from its start or from a share (0..1) of its length, and drops any waiting trigger.
    /// A name that the set lacks is reported as a missed resource. Does nothing on a hidden node.
    void play(std::string_view clip, float from = 0);
    bool has(std::string_view clip) const;
    const std::string& clipName() const;
    float clipLength() const;

    /// Leads to the trigger's clip in this frame, or as soon as the current clip's "hold" is over.
    void setTrigger(std::string_view trigger);
    void resetTrigger(std::string_view trigger);

    /// Halts where it is, until the next `play`, `setTrigger` or `resume`.
    void stop() { stopped = true; }
    void resume() { stopped = false; }

    /// 0 freezes, and a negative speed plays backwards.
    void setSpeed(float value) { rate = value; }
    float speed() const { return rate; }

    /// Puts the bones where the clips have them now. The renderer asks for this before it draws.
    void pose();

private:
    struct Playhead {
        const Clip* clip = nullptr;
        float time = 0;

        void advance(float seconds);
    };
    struct Bone {
        Ref<Node> node;
        Pose rest;
    };

    void onCreate() override;
    void onDisable() override { rewind(); }
    void onLateFrame() override;

    void rewind();
    void fadeInto(const Clip& clip, float time);
    void findBones();
    void reportMissing(std::string_view name) const;

    const ClipSet* clips = nullptr;
    float rate = 1;
    bool stopped = false;
    Playhead current, fadingOut;
    float fadeLeft = 0;
    const Clip* triggered = nullptr;
    std::vector<Bone> bones;  ///< In the set's order.
};

}  // namespace engine
