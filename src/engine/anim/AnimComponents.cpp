/*
 * Adds the animation components to the engine's component types; the Engine constructor calls it
 * once its services exist, before any frame runs.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/IdleMotion.h"
#include "engine/anim/PathTrack.h"
#include "engine/anim/Trail.h"
#include "engine/anim/particles/Particles.h"
#include "engine/anim/particles/UiParticles.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void addAnimComponents(ComponentTypes& types) {
    types.add<Animator, IdleMotion, Particles, PathTrack, Trail, UiParticles>();
}

}  // namespace engine
