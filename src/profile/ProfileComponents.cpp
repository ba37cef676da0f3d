/*
 * Registers the profile's manager with the engine's component types.
 */
#include "profile/ProfileComponents.h"

#include "profile/MyGameMgr.h"

void addProfileComponents(engine::ComponentTypes& types) {
    types.add<MyGameMgr>();
}
