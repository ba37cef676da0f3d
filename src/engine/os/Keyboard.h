#pragma once

#include <string>
#include <utility>

#include "engine/base/Service.h"

namespace engine {

/// The letter and digit keys, for developer shortcuts: the game itself is played with one finger.
class Keyboard : public Service<Keyboard> {
public:
    /// Whether the key went down in this frame. Letters are given in lower case: `wentDown('q')`.
    bool wentDown(char key) const { return thisFrame.find(key) != std::string::npos; }

    /// Reports a press, which the next frame sees.
    void press(char key) { waiting += key; }
    void beginFrame() { thisFrame = std::exchange(waiting, {}); }

private:
    std::string waiting;
    std::string thisFrame;
};

}  // namespace engine
