/*
 * Fills the detail panel from one ability row, which it reads during showSkill and does not keep.
 */
#include "level/panels/SkillInfoPanel_UICtrl.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/skills/Ability.h"
#include "profile/ObjectExtension.h"

using namespace engine;

void SkillInfoPanel_UICtrl::onStart() {
    node().at<Button>("Frame/CloseBtn").clicked.connect(this, &UIBaseCtrl::CloseMyself);
}

void SkillInfoPanel_UICtrl::showSkill(const CfgAbility& ability) {
    const Node& frame = node().at("Frame");
    // The picture is looked up by the skill's group, while the title adds the level, as in "name
    // Lv.2".
    ObjectExtension::loadImage(frame.at<Image>("SkillImg"), fmt::format("Skill_Skills/{}", Ability::groupOf(ability)));
    frame.at<Text>("SkillName").setText(fmt::format("{} Lv.{}", ability.name, Ability::levelOf(ability)));
    frame.at<Text>("SkillInfo").setText(ability.text_detail);
}
