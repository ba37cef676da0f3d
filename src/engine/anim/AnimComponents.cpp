#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PathTrack.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {

void addAnimComponents(ComponentTypes& types) {
    types.add<Animator, PathTrack>();
}

}  // namespace engine
