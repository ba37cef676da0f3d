/*
 * Fills a skill card for both the choice and the upgrade offer. The element decides the background
 * and emblem, the ability row the icon and texts, and the recommendation the mark.
 */
#include "level/skills/SkillCard.h"

#include "config/ContentPaths.h"
#include "engine/ui/Text.h"
#include "level/Pictures.h"

using namespace engine;

namespace {

/// A card is so narrow that plain wrapping would cut most words in two.
std::string oneClausePerLine(std::string text) {
    // The full-width comma takes three bytes in UTF-8, so its whole size is replaced by the one
    // newline: a text with two commas becomes three lines.
    constexpr std::string_view kComma = "，";
    for (size_t at = 0; (at = text.find(kComma, at)) != text.npos;)
        text.replace(at, kComma.size(), 1, '\n');
    return text;
}

}  // namespace

void fillSkillCard(Node& card, const CfgAbility& ability, SkillOffer::Recommendation mark) {
    using enum SkillOffer::Recommendation;
    const std::string stem = Element::of(ability).stem;
    ObjectExtension::loadImage(card.require<Image>(), "UIRandomSkill/bg_" + stem);
    showAtNativeSize(card.at<Image>("Element"), "UIRandomSkill/" + stem);
    ObjectExtension::loadImage(card.at<Image>("SkillIcon"),
                               std::string(ContentPaths::kSkillPictures).append(ability.icon));
    card.at<Text>("SkillName").setText(ability.name);
    card.at<Text>("SkillText").setText(oneClausePerLine(ability.text));
    card.at<Text>("LevelBg/Level").setText(std::to_string(Ability::levelOf(ability)));

    // For None the picture below is still set, but its parent is hidden.
    card.at("Mark").setActive(mark != None);
    showAtNativeSize(card.at<Image>("Mark/Upgrade_Comd"), mark == Upgrade ? "UIRandomSkill/up" : "UIRandomSkill/comd");
}
