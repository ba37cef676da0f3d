#include "app/GameComponents.h"

#include "app/Sampler.h"
#include "core/CoreComponents.h"

void addGameComponents(engine::ComponentTypes& types) {
    addCoreComponents(types);
    types.add<Sampler>();
}
