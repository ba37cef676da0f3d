/*
 * Lists a visual on the stage while it is enabled; the list holds bare pointers, so onDisable must
 * run before the visual goes.
 */
#include "engine/render/Visual.h"

#include "engine/content/Fields.h"
#include "engine/render/Stage.h"

namespace engine {

void Visual::describe(Fields& fields) {
    fields("material", material)("sortingOrder", sortingOrder);
    fields("lightmapIndex", lightmapIndex)("lightmapScaleOffset", lightmapScaleOffset);
}

void Visual::onEnable() {
    Stage::get().visuals.push_back(this);
}

void Visual::onDisable() {
    std::erase(Stage::get().visuals, this);
}

}  // namespace engine
