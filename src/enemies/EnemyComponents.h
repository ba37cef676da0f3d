/*
 * Declares the call that registers the enemies' component classes.
 */
#pragma once

#include "engine/scene/ComponentTypes.h"

void addEnemyComponents(engine::ComponentTypes& types);
