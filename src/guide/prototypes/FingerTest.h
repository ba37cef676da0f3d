#pragma once

#include "engine/anim/Animator.h"

/// For trying out the swiping finger in a scene of one's own: the primary button starts it, the secondary stops it.
class FingerTest : public engine::Component {
public:
    void describe(engine::Fields& fields) override {
        fields("finger", finger)("FingerAmt2", FingerAmt2)("speed", speed);
    }

protected:
    float speed = 1;  ///< Seconds for each stroke.

private:
    void onStart() override;
    void onFrame() override;

    engine::Ref<engine::Node> finger;
    engine::Ref<engine::Animator> FingerAmt2;
    engine::Tween swiping;
};

/// The same, a little quicker.
class GuideTest : public FingerTest {
public:
    GuideTest() { speed = 0.7f; }
};
