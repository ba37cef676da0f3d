/*
 * Declares the registration of rendering components without including their headers.
 */
#pragma once

namespace engine {

class ComponentTypes;

void addRenderComponents(ComponentTypes& types);

}  // namespace engine
