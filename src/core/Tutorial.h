#pragma once

#include "core/Seam.h"

/// What the folders below the tutorial need of its overlay. `Tutorial::current()` is null until `Init` has run.
class Tutorial : public Seam<Tutorial> {
public:
    /// Sets the overlay up, hidden, and makes it the current one.
    virtual void Init() = 0;
    /// Advances the tutorial's stage by one, and saves it.
    virtual void GuideCodeAdd() = 0;
    /// Reports to the analytics that this stage was reached.
    virtual void AddAnalysis(int code) = 0;
    /// Closes the step that is shown, and shows the one of the current stage.
    virtual void OnBtnEvent() = 0;
    /// Ends the step that is shown.
    virtual void OnBtnOut() = 0;
    /// Whether a step is on the screen, waiting for its touch.
    virtual bool isShown() const = 0;

    bool ispoint = false;    ///< the tutorial is waiting for a swipe
    bool isguide_2 = false;  ///< that swipe has been seen

protected:
    ~Tutorial() = default;
};
