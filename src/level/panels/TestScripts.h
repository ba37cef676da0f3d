#pragma once

#include "engine/scene/Component.h"

/// For developers: on a copy of the pause panel, shows a fixed set of skills without a fight.
class TestScripts : public engine::Component {
public:
    void describe(engine::Fields& fields) override { fields("abilityIds", abilityIds); }

private:
    void onStart() override;

    /// Those that CfgAbility lacks are left out.
    std::vector<int> abilityIds = {10101, 10200, 10603, 10700, 10403, 10501, 10302};
};
