#pragma once

#include "engine/base/Service.h"

namespace engine {

/// The kind of device that the game takes itself to be running on.
class Platform : public Service<Platform> {
public:
    /// Set before the first scene, by `--set platform=phone` or by a test.
    bool isPhone = false;
};

}  // namespace engine
