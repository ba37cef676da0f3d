#pragma once

#include "engine/scene/ComponentTypes.h"

/// Lets templates and scenes name the components of this folder.
void addHubComponents(engine::ComponentTypes& types);
