/*
 * Declares the call that makes the animation components known to a ComponentTypes.
 */
#pragma once

namespace engine {

class ComponentTypes;

void addAnimComponents(ComponentTypes& types);

}  // namespace engine
