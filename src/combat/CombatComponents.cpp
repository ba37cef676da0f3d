/*
 * Registers the fight's components under one call, so that scenes and templates can name them.
 */
#include "combat/CombatComponents.h"

#include "combat/buffs/BuffAddWave.h"
#include "combat/hero/PathFollower.h"
#include "combat/hero/TufkaCoilder.h"
#include "combat/hero/TufkaItem.h"

void addCombatComponents(engine::ComponentTypes& types) {
    types.add<TufkaItem, PathFollower, TufkaCoilder, BuffAddWave>();
}
