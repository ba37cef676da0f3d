// The overlay's mechanics: the frame with its hole, the catcher, and the places of the finger and the advice.

#include "guide/GuideMaskManager.h"

#include "config/tables/GeneralTables.h"
#include "core/GameSwitches.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Text.h"
#include "guide/GuideFinger.h"

using namespace engine;

namespace {

// The colour affects the painting alone; `acceptsTouch` ignores it, so a clear frame filters
// touches just like a dimmed one.
constexpr Color kDimmed{0, 0, 0, 0.7f}, kClear{0, 0, 0, 0};

// The lesson of the ultimate has its places fixed.
constexpr Vec3 kUltimateHole{380, -310, 0}, kUltimateFinger{484, -414, 0};

constexpr Vec3 kPointingDown{0, 0, 110};
constexpr float kRightmostFinger = 430;  // keeps the hand on the screen

/// The height at which a step's advice is clear of its target; nothing leaves it where it is.
std::optional<float> adviceHeight(int stepId) {
    switch (stepId) {
        case GuideStage::Ultimate: return 250;
        case GuideStage::OpenEquipment:
        case GuideStage::HomeFromEquipment:
        case GuideStage::OpenTalents: return -550;
        case GuideStage::StartSecondRun:
        case GuideStage::StartLastRun:
        case GuideStage::RetryFirstFight: return std::nullopt;
        case GuideStage::RaiseTalent:
        case GuideStage::HomeFromTalents: return -400;
        default: return stepId <= GuideStage::CloseStrengthening ? -800 : -654;
    }
}

// Copies the place once; the copy does not follow a target that moves later. The local scale is
// the value that `onLateFrame` compares afterwards.
void layOver(Node& copy, const Node& target) {
    copy.rect().setPivot(target.rect().pivot());
    copy.rect().setSize(target.rect().size());
    copy.setLocalScale(target.localScale());
    copy.setPosition(target.position());
}

bool isUltimateLesson() {
    // This asks for the current stage, not for the id of the step being shown.
    return GameSwitches::get().guidecode == GuideStage::Ultimate;
}

}  // namespace

void GuideMaskManager::describe(Fields& fields) {
    Graphic::describe(fields);
    fields("guideicon", guideicon)("GuideText", GuideText)("fingerspeed", fingerspeed);
}

void GuideMaskManager::Init() {
    instance = this;
    becomeCurrent();
    Scene::get().keepAcrossScenes(node());

    _targetArea = node().at("TargetArea");
    outobj = node().at("OutObj");
    BtnAllArea = node().at("BtnAll");
    BtnAllArea->require<Button>().clicked.connect(this, &GuideMaskManager::onCatcherClick);
    finger = node().at("Finger");
    FingerAmt = finger->require<Animator>();
    finger->hide();
    // Comes last, because `Close` uses the areas looked up above.
    Close();
}

void GuideMaskManager::Close() {
    // The swipe is endless and would go on moving the finger. The chained step in `guideMask` is
    // kept, since `OnBtnEvent` calls this before reading it.
    swiping.kill();
    BtnAllArea->rect().setSize(Vec2(0));
    _targetArea->rect().setSize(Vec2(0));
    node().hide();
}

void GuideMaskManager::NoviceGuide(const Node& target, const CfgZGuideMask& step) {
    node().show();
    color = step.ismask == 1 ? kDimmed : kClear;
    _target = target;
    // The address is kept for `onLateFrame`, so the step must outlive its display.
    shownStep = &step;
    // `Play` must run before `placeFinger`, which reads the `hole` it computes.
    Play(target);
    placeFinger(target, step);
    TextPos(step);
}

void GuideMaskManager::onLateFrame() {
    // A target that was still popping in would leave a hole too small to tap, and the player stuck.
    if (_target && _target->localScale() != _targetArea->localScale()) {
        // A target copied at scale 0.2 that has grown to 0.6 is copied again, until the scales
        // agree. The finger depends on the hole and has to follow; the advice does not.
        Play(*_target);
        placeFinger(*_target, *shownStep);
    }
    RefreshView();
}

void GuideMaskManager::Play(const Node& target) {
    layOver(*_targetArea, target);
    if (isUltimateLesson())
        _targetArea->setLocalPosition(kUltimateHole);
    // The catcher covers the whole overlay when the step points at no control, and otherwise just
    // the hole. It is laid after the fixed position is applied, so that it matches the moved hole.
    layOver(*BtnAllArea, outobj == &target ? node() : *_targetArea);
    RefreshView();
}

void GuideMaskManager::placeFinger(const Node& target, const CfgZGuideMask& step) {
    // Any other value leaves the finger's visibility as it was.
    if (step.finger == 0 || step.finger == 1)
        finger->setActive(step.finger == 1);

    const auto place = [this](Vec2 at, Vec3 turn) {
        // A hole whose right edge is at 500 gets the finger at 430. The fixed place of the
        // ultimate lesson, at 484, does not pass through here and is not capped.
        finger->setLocalPosition({std::min(at.x, kRightmostFinger), at.y, 0});
        finger->setLocalEuler(turn);
    };
    if (step.fingerpos == "RD")
        place({hole.max.x, hole.min.y}, kZero);
    else if (step.fingerpos == "RU")
        place(hole.max, kPointingDown);
    else if (step.fingerpos == "middle" || outobj == &target)
        place(Vec2(0), kZero);
    else
        finger->setLocalPosition(isUltimateLesson() ? kUltimateFinger : node().toLocal(target.position()));

    // The swipe sets the finger's position itself and so overrides the placement above, with the
    // clip frozen meanwhile. The other branch has no swipe to kill, because `OnBtnEvent` closes
    // the previous step first.
    if (step.id == GuideStage::Roll) {
        GuideFinger::StopAnim(*FingerAmt);
        swiping.replace(GuideFinger::FingerMove(*finger, fingerspeed));
    } else {
        GuideFinger::PlayAnim(*FingerAmt, 1);
    }
}

void GuideMaskManager::TextPos(const CfgZGuideMask& step) {
    GuideText->setText(step.text);
    guideicon->setActive(!step.text.empty());
    // Without a height the box stays where an earlier step put it.
    if (const auto height = adviceHeight(step.id))
        guideicon->setLocalPosition({0, *height, 0});
}

void GuideMaskManager::RefreshView() {
    const Box2 onScreen = _targetArea->rect().worldBounds();
    // World corners are turned into the overlay's own space, in which `paint` draws and the finger
    // is placed.
    hole = _targetArea->active() ? Box2{node().toLocal({onScreen.min, 0}), node().toLocal({onScreen.max, 0})} : Box2{};
}

void GuideMaskManager::paint(Brush& brush) const {
    // Eight triangles, two for each band: below, right of, above and left of the hole. They index
    // `corners`, so the order there must match: 0, 3, 5 and 7 are the outer corners, 1, 2, 4 and 6
    // those of the hole. The hole itself gets no triangle.
    static constexpr std::uint16_t kBands[] = {0, 1, 2, 2, 3, 0, 3, 2, 4, 4, 5, 3, 6, 7, 5, 5, 4, 6, 7, 6, 1, 1, 0, 7};
    const Box2 outer = node().rect().bounds();
    const auto at = [this](float x, float y) { return Vertex{.position = {x, y, 0}, .color = color}; };
    const Vertex corners[] = {at(outer.min.x, outer.min.y), at(hole.min.x, hole.min.y),  at(hole.max.x, hole.min.y),
                              at(outer.max.x, outer.min.y), at(hole.max.x, hole.max.y),  at(outer.max.x, outer.max.y),
                              at(hole.min.x, hole.max.y),   at(outer.min.x, outer.max.y)};
    brush.triangles({}, corners, kBands);
}

bool GuideMaskManager::acceptsTouch(Vec2 screenPoint) const {
    // False inside the hole lets the touch through to what lies beneath. Before `Init` there is no
    // area, and every touch is accepted.
    return !_targetArea || !_targetArea->rect().containsScreenPoint(screenPoint);
}

// The step ends first, so that the control beneath can show the next one.
void GuideMaskManager::onCatcherClick() {
    // Must be read before `OnBtnOut`, which closes the overlay and shrinks the area to nothing.
    const bool isInHole = !acceptsTouch(Pointer::get().position());
    OnBtnOut();
    // `OnBtnOut` can return early in the roll lesson and leave the step showing; the click is then
    // not passed on.
    if (isInHole && !isShown())
        Pointer::get().passClickBelow(node());
}
