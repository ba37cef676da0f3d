#pragma once

#include "level/skills/SkillDraw.h"

namespace engine {
class Node;
}

/// Makes a copy of Prefabs/UIPrefabs/Fight/SkillCard show one level of a skill.
void fillSkillCard(engine::Node& card, const CfgAbility& ability, SkillOffer::Recommendation mark);
