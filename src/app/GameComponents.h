#pragma once

namespace engine {
class ComponentTypes;
}

/// Registers the components of every folder of the game, so that scenes and templates can name them.
void addGameComponents(engine::ComponentTypes& types);
