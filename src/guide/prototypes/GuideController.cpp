/*
 * Aims a masked image at one control after another. `aim` records the target for the touch filter,
 * picks the material and returns the shape component that cuts the hole. `GuidePanel` drives this
 * from button clicks, one stop of `kTour` at a time.
 */
#include "guide/prototypes/GuideController.h"

#include "core/log/Debugger.h"
#include "core/ui/UIManager.h"
#include "engine/ui/Button.h"

using namespace engine;

namespace {

struct Stop {
    const char* button;
    const char* logLine;
};
constexpr std::array<Stop, 5> kTour = {{{"GuideUI", "OnFirst"},
                                        {"Button (1)", "On_1"},
                                        {"Button (2)", "On_2"},
                                        {"Button (3)", "On_3"},
                                        {"Button (4)", "On_4"}}};

Node& buttonAt(std::size_t stop) {
    return *Ref(Scene::get().find(kTour[stop].button));
}

}  // namespace

void GuideController::onCreate() {
    mask = node().get<Image>();
    if (!mask)
        throw std::logic_error("mask初始化失败");
    // Checked at creation because `aim` dereferences both materials without a test.
    if (!rectMat || !circleMat)
        throw std::logic_error("材质未赋值");
}

GuideBase& GuideController::aim(const Node& control, GuideType type) {
    target = control;
    // Assigned before the shape is used, since the shape writes its values into the image's
    // current material, which `InitGuide` may have reset.
    mask->material = type == GuideType::Circle ? *circleMat : *rectMat;
    if (type == GuideType::Circle)
        return node().require<CircleGuide>();
    return node().require<RectGuide>();
}

void GuidePanel::onStart() {
    const auto goTo = [this](std::size_t stop) {
        GuideController& guideController = node().require<GuideController>();
        if (stop < kTour.size())
            guideController.Guide(UIManager::canvas(), buttonAt(stop), GuideType::Rect);
        else
            guideController.InitGuide();
    };
    goTo(0);
    // All five handlers are connected at the start, so the buttons must exist by then. A click on
    // stop 2 aims at stop 3; a click on stop 4 asks for 5, which is past the end and closes the
    // hole.
    for (std::size_t stop = 0; stop < kTour.size(); ++stop)
        buttonAt(stop).require<Button>().clicked.connect(*this, [goTo, stop] {
            Debugger::Log(kTour[stop].logLine);
            goTo(stop + 1);
        });
}
