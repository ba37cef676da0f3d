#pragma once

#include "engine/scene/Component.h"
#include "level/skills/Ability.h"

/// A run's skills on four tabs, one for each element, with that element's two combinations.
class SkillOverview : public engine::Component {
public:
    /// Opens on the fire tab.
    void show(OwnedSkills skills);

private:
    void onStart() override;
    engine::Node& tab(const Element& element) const;
    void ChooseBtn(const Element& chosen);
    void UpPanel(const Element& element);
    void showCombination(const Element& element, int setSize);

    OwnedSkills owned;
};
