/*
 * Hands one registry to each folder's own function in turn; a new folder of components needs its
 * include and its call here, before `Game` loads the first scene.
 */
#include "app/GameComponents.h"

#include "combat/CombatComponents.h"
#include "core/CoreComponents.h"
#include "enemies/EnemyComponents.h"
#include "guide/GuideComponents.h"
#include "hub/HubComponents.h"
#include "level/LevelComponents.h"
#include "profile/ProfileComponents.h"
#include "shop/ShopComponents.h"

void addGameComponents(engine::ComponentTypes& types) {
    addCoreComponents(types);
    addProfileComponents(types);
    addCombatComponents(types);
    addGuideComponents(types);
    addEnemyComponents(types);
    addLevelComponents(types);
    addHubComponents(types);
    addShopComponents(types);
}
