#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Owner.h"
#include "engine/time/GameTime.h"
#include "engine/time/Routine.h"

namespace engine {

class Collider;
class Node;
struct ComponentType;

/// A piece of behaviour on a node. Override the hooks that are needed. An exception ends only the hook that threw, but
/// one that leaves `onCreate` or `onStart` has left the scene half made, and ends the game.
class Component : public Owner {
public:
    /// Not yet known in the constructor: set up in `onCreate`.
    Node& node() const { return *host; }

    /// Lists the fields that a template can set, and that a copy takes over.
    virtual void describe(Fields&) {}

    void setEnabled(bool value);
    bool enabled() const { return enabledFlag; }
    /// Enabled, and on a node that is active with all its ancestors.
    bool active() const { return running; }

    /// Runs the routine up to its first wait. Hiding the node stops it; on a hidden node it does not start.
    Timer start(Routine routine);
    void stopRoutines() { routineOwner.reset(); }

    /// Removes this component at the end of the frame.
    void destroy();

    /// The name it has in templates; empty if its class is not registered.
    std::string_view typeName() const;
    /// "LevelManger on Root/Level", for a fault.
    std::string label() const;

protected:
    /// Once, when the node is first active; the fields are set, and the children have been created.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// The first frame: once, before its first step of any kind.
    virtual void onStart() {}
    virtual void onDisable() {}
    /// Only if `onCreate` has run.
    virtual void onDestroy() {}

    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(Collider& /*other*/) {}

private:
    friend class Builder;
    friend class Node;
    friend class Scene;
    friend class Contacts;

    enum Step { kPhysics, kFrame, kLateFrame, kStepCount };

    // A component that does not override a step is dropped from that step's list after its first call.
    virtual void onPhysicsStep() { ignores[kPhysics] = true; }
    virtual void onFrame() { ignores[kFrame] = true; }
    virtual void onLateFrame() { ignores[kLateFrame] = true; }

    /// Fires the hooks that bring it in line with its flag and its node.
    void refresh();
    void shutDown();

    Node* host = nullptr;
    std::unique_ptr<Object> routineOwner;
    bool enabledFlag = true, created = false, running = false, started = false, ending = false;
    std::array<bool, kStepCount> ignores{};
};

}  // namespace engine
