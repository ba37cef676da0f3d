#pragma once

#include "engine/scene/ComponentTypes.h"

/// The HUD and the other panels of a fight; `addLevelComponents` includes them.
void addPanelComponents(engine::ComponentTypes& types);
