/*
 * Draws one skill tile in either of two looks, owned or empty, and remembers in `skill` which it
 * is, so that a tap knows whether there are details to open.
 */
#include "level/panels/SkillBg_UICtrl.h"

#include "config/ContentPaths.h"
#include "core/log/Debugger.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/panels/SkillInfoPanel_UICtrl.h"
#include "level/skills/Ability.h"
#include "profile/ObjectExtension.h"

using namespace engine;

void SkillBg_UICtrl::onStart() {
    // Connected once; the handler looks at `skill` when tapped, so the tile can be refilled
    // freely.
    node().require<Button>().clicked.connect(*this, [this] { OnShowSkill(); });
}

void SkillBg_UICtrl::InitSkill(const CfgAbility& ability) {
    // Only the address is kept, so the row must outlive its stay on this tile.
    skill = &ability;
    ObjectExtension::loadImage(node().require<Image>(), fmt::format("UIStop/{}_bg_1", ability.type));
    ObjectExtension::loadImage(node().at<Image>("SkillIcon"),
                               std::string(ContentPaths::kSkillPictures).append(ability.icon));
    node().at<Text>("SkillName").setText(ability.name);
    node().at<Text>("SkillClass").setText(fmt::format("Lv{}", Ability::levelOf(ability)));
    // The tile may have been empty before, and DefaultSkill hides both.
    node().at("SkillIcon").show();
    node().at("SkillName").show();
}

void SkillBg_UICtrl::DefaultSkill(int type) {
    // Without this, a tap on the empty tile would open the skill it showed earlier.
    skill = nullptr;
    ObjectExtension::loadImage(node().require<Image>(), fmt::format("UIStop/{}_bg_2", type));
    node().at<Text>("SkillClass").setText("未获得");
    node().at("SkillIcon").hide();
    node().at("SkillName").hide();
}

void SkillBg_UICtrl::OnShowSkill() const {
    if (!skill)
        return Debugger::Log("无技能");
    Debugger::Log("skillclass: {}", Ability::levelOf(*skill));
    UIManager::Show<SkillInfoPanel_UICtrl>().showSkill(*skill);
}
