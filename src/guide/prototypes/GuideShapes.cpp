/*
 * Places a hole over a target by writing its centre and size into the image's material, with the
 * size left to the subclass's `cut`. The longer `Guide` builds on the shorter one and then shrinks
 * the hole by a tween.
 */
#include "guide/prototypes/GuideShapes.h"

#include "engine/ui/Image.h"

using namespace engine;

void GuideBase::Guide(const Node& canvas, const Node& target) {
    // An earlier tween would otherwise go on resizing the new hole.
    scaling.kill();
    const Box2 onScreen = target.rect().worldBounds();
    const Box2 area{canvas.toLocal({onScreen.min, 0}), canvas.toLocal({onScreen.max, 0})};
    node().require<Image>().material.value().setVector("_Center", {area.center(), 0, 0});
    targetHalfSize = area.size() / 2.0f;
    cut(targetHalfSize);
}

void GuideBase::Guide(const Node& canvas, const Node& target, float scale, float time) {
    Guide(canvas, target);
    const Vec2 wide = targetHalfSize * scale;
    // Widens the hole at once, before the tween's first step. A 200 by 100 target at scale 3 goes
    // from half sizes (300, 150) to (100, 50).
    cut(wide);
    const auto resize = [this](Vec2 halfSize) { cut(halfSize); };
    scaling = tweenValue(
                  *this, [wide] { return wide; }, resize, targetHalfSize, time)
                  .ease(Ease::Linear);
}

void GuideBase::setSlider(std::string_view name, float value) {
    // The material may be reset while a tween is still running, and the value is then dropped.
    if (auto& material = node().require<Image>().material)
        material->setFloat(name, value);
}
