#pragma once

#include "engine/scene/Node.h"

/// A hidden node that shows for a moment, while it floats up to where its template has it.
class RisingNotice : public engine::Component {
public:
    /// Starts over if it is still on its way. `onGone` runs once it has hidden again.
    void play(const engine::Callback& onGone = nullptr);

private:
    void onCreate() override { restY = node().localPosition().y; }

    float restY = 0;
    engine::Tween rising;
};
