/*
 * Looks up a table row by id and hands it to the manager with the matching telegraph class and
 * type.
 */
#include "enemies/hints/SkillHintExtension.h"

#include "config/tables/SkillTables.h"
#include "enemies/hints/SkillHintManager.h"
#include "enemies/hints/SkillHint_bigPinwheel.h"
#include "enemies/hints/SkillHint_dartle.h"
#include "enemies/hints/SkillHint_vecticle.h"

namespace {

template <class Kind, class Row>
void play(SkillHintType type, ISkillHintTriger& owner, int id) {
    // The row is looked up before `PlaySkillHint` is entered, so a missing id throws before a
    // telegraph leaves the pool.
    SkillHintManager::instance->PlaySkillHint<Kind>(type, owner, Row::byId(id));
}

}  // namespace

void SkillHintExtension::SkillHint_vecticle(ISkillHintTriger& owner, int id) {
    // The leading `::` picks the class, which this function's own name would hide.
    play<::SkillHint_vecticle, CfgSkillAreaHit>(SkillHintType::SkillHint_vecticle, owner, id);
}

void SkillHintExtension::SkillHint_random(ISkillHintTriger& owner, int id) {
    // The class and the table are those of the aimed strikes; the type alone makes it use the
    // walls.
    play<::SkillHint_vecticle, CfgSkillAreaHit>(SkillHintType::SkillHint_random, owner, id);
}

void SkillHintExtension::SkillHint_bigPinwheel(ISkillHintTriger& owner, int id) {
    play<::SkillHint_bigPinwheel, CfgSkillBigPinwheel>(SkillHintType::SkillHint_bigPinwheel, owner, id);
}

void SkillHintExtension::SkillHint_dartle(ISkillHintTriger& owner, int id) {
    play<::SkillHint_dartle, CfgSkillBurstShoot>(SkillHintType::SkillHint_dartle, owner, id);
}
