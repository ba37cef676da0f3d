#pragma once

#include "engine/scene/Node.h"

/// Base of every panel's controller. A panel is made once per scene and then only hidden, so its fields last.
class UIBaseCtrl : public engine::Component {
public:
    /// Refreshes what the panel shows. Runs on every show, and so the first time before `onStart`.
    virtual void UpdatePanelData() {}

    /// What a close button does: the click sound, the tutorial's step if it waits for this, and hiding.
    void CloseMyself();
    void CloseWidthNotPlayAudio();
};
