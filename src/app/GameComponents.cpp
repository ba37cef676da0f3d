#include "app/GameComponents.h"

#include "app/Sampler.h"
#include "combat/CombatComponents.h"
#include "core/CoreComponents.h"
#include "enemies/EnemyComponents.h"
#include "profile/ProfileComponents.h"
#include "shop/ShopComponents.h"

void addGameComponents(engine::ComponentTypes& types) {
    addCoreComponents(types);
    addProfileComponents(types);
    addCombatComponents(types);
    addEnemyComponents(types);
    addShopComponents(types);
    types.add<Sampler>();
}
