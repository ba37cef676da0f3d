#pragma once

#include "core/curves/ParaCurveHelp.h"
#include "enemies/Warning.h"
#include "engine/physics/Collider.h"

struct CfgSkillThrowBomb;

/// A monkey's bomb: it flies in an arc, warns where it has landed, and explodes.
class HouziBomb : public engine::Component {
public:
    /// The row that all bombs share.
    static const CfgSkillThrowBomb& skill();

    struct Throw {
        engine::Vec3 staPos, endPos;
        float attack = 0;  ///< The thrower's roll.
        float flyTm = 0;
        engine::Callback onExplosion;
    };

    /// `onSpent` is called when the blast is over and the bomb can be thrown again.
    void launch(Throw toss, engine::Callback onSpent);
    /// One physics step of the flight; nothing after the landing.
    void fly() { flight->Update(); }
    /// Switches the blast on or off.
    void SetBombEnable(bool flag) { bombColr->setEnabled(flag); }

private:
    void onCreate() override;
    void onTriggerEnter(engine::Collider& other) override;

    void land();
    void explode();

    engine::Ref<engine::Node> showItem, bombEff;
    engine::Ref<engine::SphereCollider> bombColr;
    std::optional<Warning> hint;
    std::optional<ParaCurveHelp> flight;
    float attack = 0;
    engine::Callback exploded, spent;
};
