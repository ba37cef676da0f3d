#pragma once

#include "config/GuideStage.h"
#include "core/Tutorial.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
struct CfgZGuideMask;

/// The tutorial's overlay: a dark frame that lets touches through one hole, with a finger and a line of advice. It
/// lasts as long as the game. The screens decide when a step is shown and when the stage advances.
class GuideMaskManager : public engine::Graphic, public engine::TouchFilter, public Tutorial {
public:
    /// Empty until `Init`, and in a game whose first scene has no overlay.
    static inline engine::Ref<GuideMaskManager> instance;

    void describe(engine::Fields& fields) override;
    void Init() override;

    // The steps (GuideMaskManagerSteps.cpp)

    /// Shows the next step: the one chained to the last, or else that of the current stage.
    void OnBtnEvent() override;
    /// Ends the shown step. In the first fight this also advances the stage and resumes the fight.
    void OnBtnOut() override;
    void GuideCodeAdd() override;
    void AddAnalysis(int stage) override;
    /// `GuideCodeAdd`, then `AddAnalysis` of the new stage.
    void advanceAndReport();
    /// Lets a screen settle: its `blocker` keeps touches off for `seconds`, then the next step is shown and `then`
    /// runs.
    void showAfter(float seconds, engine::Node& blocker, engine::Callback then = {});

    // The overlay

    /// Hides it; the stage and a chained step stay as they are.
    void Close();
    bool isShown() const override { return node().active(); }

    void paint(engine::Brush& brush) const override;
    bool acceptsTouch(engine::Vec2 screenPoint) const override;

private:
    void onLateFrame() override;

    void NoviceGuide(const engine::Node& target, const CfgZGuideMask& step);
    void Play(const engine::Node& target);
    void RefreshView();
    void onCatcherClick();

    engine::Node* targetOf(const CfgZGuideMask& step) const;
    void placeFinger(const engine::Node& target, const CfgZGuideMask& step);
    void TextPos(const CfgZGuideMask& step);
    void WaitSecongs() { ispoint = true; }

    engine::Ref<engine::Node> _targetArea;  ///< The hole: a copy of the target's place when the step was shown.
    engine::Box2 hole;                      ///< The same, in the overlay's own space.
    engine::Ref<engine::Node> BtnAllArea;   ///< Catches the tap that ends the step.
    engine::Ref<engine::Node> outobj;       ///< The target of steps that point at no control.
    engine::Ref<engine::Node> guideicon;    ///< The box around `GuideText`.
    engine::Ref<engine::Text> GuideText;
    engine::Ref<engine::Node> finger;
    engine::Ref<engine::Animator> FingerAmt;

    engine::Ref<const engine::Node> _target;
    const CfgZGuideMask* shownStep = nullptr;
    const CfgZGuideMask* guideMask = nullptr;  ///< The step chained to the last one shown.
    float fingerspeed = 1;                     ///< Seconds for each stroke of the swiping finger.
    engine::Tween swiping;
    engine::Timer arming;
};
