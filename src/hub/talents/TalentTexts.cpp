/*
 * Puts a talent's name, level and effect into words for the page. The texts for inspection start
 * from those shown after an upgrade and replace the lines that don't suit an unlearned talent or
 * one without figures.
 */
#include "hub/talents/TalentTexts.h"

#include <fmt/format.h>

#include "config/Saturated.h"
#include "engine/base/Text.h"
#include "hub/talents/TalentStorey.h"

namespace {

/// By `TalentKind`, from 1.
constexpr std::array kEffectNames = {
    "攻击力",
    "生命值",
    "暴击率",
    "挂机收益",
    "降低受到的近战伤害",
    "降低受到的远程伤害",
    "必杀技能量积攒速度",
    "降低装备强化的金币消耗",
    "开局可以选择一次技能",
};
constexpr const char* kNextLevel = "下一级:";
constexpr int kTalentWithoutFigures = 5;  // the skill pick at the start of a run

std::string effectName(const Talent& talent) {
    // Kinds count from 1 and the array from 0, so kind 1 takes the first name.
    return kEffectNames.at(int(talent.kind()) - 1);
}

std::string effectAt(const Talent& talent, int level) {
    const float value = talent.row.valueAt(level);
    // Values from 1 up are whole amounts and smaller ones are fractions: 12 gives +12, 0.25 gives
    // +25%.
    return effectName(talent) + "+" +
           (value >= 1 ? std::to_string(Saturated::truncated(value)) : engine::toText(value * 100) + "%");
}

}  // namespace

TalentTexts TalentTexts::upgraded(const Talent& talent) {
    return {.title = talent.row.name,
            .level = fmt::format("{}/{}", talent.level, talent.row.max_level),
            .value = effectAt(talent, talent.level),
            .next = talent.isFull() ? "" : kNextLevel + effectAt(talent, talent.level + 1)};
}

TalentTexts TalentTexts::inspected(const Talent& talent) {
    TalentTexts texts = upgraded(talent);
    const bool learned = talent.level > 0;
    if (talent.row.id == kTalentWithoutFigures) {
        texts.value = learned ? effectName(talent) : "";
        texts.next = learned ? "" : kNextLevel + effectName(talent);
    } else if (!learned) {
        // Before the first level there is no gain to show, only the name of the effect.
        texts.value = effectName(talent);
    }
    return texts;
}
