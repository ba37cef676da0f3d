#pragma once

#include "core/log/Debugger.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"

/// Logs whatever its node collides with; for looking into the hero's contacts.
class TufkaCoilder : public engine::Component {
    void onCollisionEnter(engine::Collider& other) override { Debugger::Log("{}", other.node().name); }
};
