#pragma once

class ISkillHintTriger;

/// Each starts a telegraph from the row `id` of its table. An id without a row throws ConfigError and starts nothing.
namespace SkillHintExtension {

/// Strikes that fall where the hero stands.
void SkillHint_vecticle(ISkillHintTriger& owner, int id);
/// Strikes that fall anywhere between the level's walls.
void SkillHint_random(ISkillHintTriger& owner, int id);
void SkillHint_bigPinwheel(ISkillHintTriger& owner, int id);
void SkillHint_dartle(ISkillHintTriger& owner, int id);

}  // namespace SkillHintExtension
