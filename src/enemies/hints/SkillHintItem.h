#pragma once

#include "engine/scene/Node.h"

/// A base for a piece of a telegraph that does its damage once, after a time.
class SkillHintItem : public engine::Component {
public:
    void Play(float seconds) {
        timer.replace(after(seconds, [this] { Damage(); }));
        isFinsh = false;
    }
    void Clear() {
        timer.cancel();
        isFinsh = true;
    }
    bool IsFinish() const { return isFinsh; }

private:
    virtual void Damage() {}

    engine::Timer timer;
    bool isFinsh = false;
};
