#include "engine/tween/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {

float eased(Ease ease, float t) {
    // The curves assert that `t` lies within 0 and 1, and NaN fails every comparison: it counts as the end.
    if (!(t > 0 && t < 1))
        return t <= 0 ? 0 : 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return glm::quadraticEaseIn(t);
        case Ease::OutQuad: return glm::quadraticEaseOut(t);
        case Ease::InSine: return glm::sineEaseIn(t);
        case Ease::OutSine: return glm::sineEaseOut(t);
        case Ease::InOutSine: return glm::sineEaseInOut(t);
        case Ease::OutBack: return glm::backEaseOut(t);
    }
    return t;
}

}  // namespace engine
