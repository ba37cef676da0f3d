#include "app/GameComponents.h"

#include "core/CoreComponents.h"

void addGameComponents(engine::ComponentTypes& types) {
    addCoreComponents(types);
}
