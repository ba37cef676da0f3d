#pragma once

#include "engine/scene/Node.h"

/// Sets the drawing order of a part of the UI, or of the world's visuals at and below its node.
class UIDepth : public engine::Component {
public:
    void describe(engine::Fields& fields) override { fields("order", order)("isUI", isUI); }

private:
    void onStart() override;

    int order = 0;
    bool isUI = true;
};
