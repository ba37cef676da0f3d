#include "level/skills/SkillCard.h"

#include "engine/ui/Text.h"
#include "level/Pictures.h"

using namespace engine;

namespace {

/// A card is so narrow that plain wrapping would cut most words in two.
std::string oneClausePerLine(std::string_view text) {
    std::vector<std::string_view> clauses;
    for (const auto clause : std::views::split(text, std::string_view("，")))
        clauses.emplace_back(clause.begin(), clause.end());
    return fmt::format("{}", fmt::join(clauses, "\n"));
}

}  // namespace

void fillSkillCard(Node& card, const CfgAbility& ability, SkillOffer::Recommendation mark) {
    using enum SkillOffer::Recommendation;
    const std::string stem = Element::of(ability.type).stem;
    ObjectExtension::loadImage(card.require<Image>(), "UIRandomSkill/bg_" + stem);
    showAtNativeSize(card.at<Image>("Element"), "UIRandomSkill/" + stem);
    ObjectExtension::loadImage(card.at<Image>("SkillIcon"), "Skill_SkillsIcon/" + ability.icon);
    card.at<Text>("SkillName").setText(ability.name);
    card.at<Text>("SkillText").setText(oneClausePerLine(ability.text));
    card.at<Text>("LevelBg/Level").setText(std::to_string(Ability::levelOf(ability)));

    card.at("Mark").setActive(mark != None);
    showAtNativeSize(card.at<Image>("Mark/Upgrade_Comd"), mark == Upgrade ? "UIRandomSkill/up" : "UIRandomSkill/comd");
}
