/*
 * Shows the owned skills one element at a time. show() stores the list and writes the count on
 * each tab, then opens the first element; a tap on a tab runs UpPanel again over the same stored
 * list. UpPanel lights the tab, judges both combinations and deals the element's skills out to the
 * tiles.
 */
#include "level/panels/SkillOverview.h"

#include "core/audio/SoundManage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/Pictures.h"
#include "level/panels/SkillBg_UICtrl.h"

using namespace engine;

void SkillOverview::onStart() {
    for (const Element& element : kElements)
        tab(element).require<Button>().clicked.connect(*this, [this, element] {
            SoundManage::PlayButtonSound();
            UpPanel(element);
        });
}

Node& SkillOverview::tab(const Element& element) const {
    // Element types count from 1 and children from 0, so type 1 is the first tab; the tabs must
    // stand in type order.
    return node().at("Tabs").child(element.type() - 1);
}

void SkillOverview::show(OwnedSkills skills) {
    owned = std::move(skills);
    for (const Element& element : kElements)
        tab(element).at<Text>("Count").setText(fmt::format("× {}", Ability::countOf(owned, element.type())));
    UpPanel(kElements.front());
}

void SkillOverview::ChooseBtn(const Element& chosen) {
    for (const Element& element : kElements) {
        const bool on = element.id == chosen.id;
        showAtNativeSize(tab(element).at<Image>("Emblem"),
                         fmt::format("UIStop/{}_type_{}", element.type(), on ? 1 : 2));
        tab(element).at("On").setActive(on);
    }
}

void SkillOverview::UpPanel(const Element& element) {
    ChooseBtn(element);
    showCombination(element, Ability::kSmallSet);
    showCombination(element, Ability::kFullSet);

    OwnedSkills ofElement = owned;
    std::erase_if(ofElement, [&](const CfgAbility* skill) { return skill->type != element.type(); });
    // Tiles fill in list order and the rest take the empty look: with 2 skills, the third tile
    // onwards is empty. Skills beyond the last tile are not shown.
    for (size_t i = 0; SkillBg_UICtrl * tile : node().getAllBelow<SkillBg_UICtrl>()) {
        if (i < ofElement.size())
            tile->InitSkill(*ofElement[i++]);
        else
            tile->DefaultSkill(element.type());
    }
}

void SkillOverview::showCombination(const Element& element, int setSize) {
    // At least, not exactly: a fourth skill keeps the set of three won.
    const bool won = Ability::countOf(owned, element.type()) >= setSize;
    const Node& section = node().at(fmt::format("Set{}", setSize));
    ObjectExtension::loadImage(section.at<Image>("Icon"),
                               fmt::format("UIStop/{}_icon_{}", element.type(), won ? 1 : 2));
    auto& bonus = section.at<Text>("Bonus");
    // Stands unless the set is won and the table has a row for the element.
    bonus.setText("未获得");
    if (const CfgAbilityComb* comb = CfgAbilityComb::find(&CfgAbilityComb::type, element.type()); comb && won)
        bonus.setText(setSize == Ability::kSmallSet ? comb->text_3 : comb->text_6);
}
