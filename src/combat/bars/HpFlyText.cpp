/*
 * Plays one damage number from its start to its removal. An entry method sets place, scale and
 * colour through begin; the number then moves by steps in Update, by a timed tween, or, for a
 * critical hit, by steps first and then by a tween while Update fades it. Whatever ends first
 * calls finish, and a null flyTtItem marks the number as done.
 */
#include "combat/bars/HpFlyText.h"

#include "core/ResManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

/// In case its bar is no longer updated.
constexpr float kLongestLife = 1.5f;

Color colourOf(HurtType hurtType) {
    // The colours are indexed from HurtType 1, and at throws for a value outside 1 to 5.
    constexpr std::array kColours{0xf7020bu, 0xf4fd5du, 0x489affu, 0x3ae328u, 0xf861feu};
    return Color::hex(kColours.at(size_t(hurtType) - 1));
}

/// A leg of the arc. Each step covers `kArcPace` of its move, growth and fade, until the number is near its end.
struct Leg {
    Vec3 from, to, growth;
    float fade;
};
constexpr float kArcPace = 0.15f, kNearEnough = 20;
// The first leg moves (8.25, 18.75) a step over a length of about 137, so six steps bring it
// within 20 of its end, while the scale grows from 0.5 to 0.95. The next leg goes on from where
// the number then is, not from its own start.
constexpr std::array<Leg, 3> kArc{{
    {{65, 25, 0}, {120, 150, 0}, {0.5f, 0.5f, 0.5f}, 0},
    {{120, 150, 0}, {220, 150, 0}, {-0.25f, -0.25f, -0.25f}, 0},
    {{220, 150, 0}, {260, 0, 0}, {-0.5f, -0.5f, 0.5f}, 1},
}};

constexpr std::array kPopScales{2.5f, 2.0f, 1.5f};
constexpr float kCriHoldSeconds = 0.5f, kCriRiseSeconds = 0.5f, kCriFadePerStep = 1 / 12.0f;

}  // namespace

HpFlyText::HpFlyText(Node& copy, int value) : flyTtItem(copy) {
    copy.at<Text>("text").setText(GoodsCenterManager::ItemConvert(value));
    copy.at("critImg").hide();
    after(kLongestLife, [this] { finish(); });
}

void HpFlyText::begin(Vec3 position, float scale, Color colour) {
    flyTtItem->setLocalPosition(position);
    flyTtItem->setLocalScale(scale);
    flyTtItem->at<Text>("text").color = colour;
    flyTtItem->show();
}

void HpFlyText::MonsNorHurtFlyText(HurtType hurtType) {
    begin(kArc.front().from, 0.5f, colourOf(hurtType));
    motion = Motion::Arc;
}

void HpFlyText::MonsCriHurtFlyText(HurtType hurtType) {
    Image& badge = flyTtItem->at<Image>("critImg");
    badge.sprite = ResManager::LoadUISprite(fmt::format("UILevelFight/hpCrit{}", int(hurtType)));
    badge.node().show();
    begin({0, 120, 0}, 2, colourOf(hurtType));
    motion = Motion::Pop;
}

void HpFlyText::HeroFlyHurtText() {
    begin({0, 50, 0}, 0.6f, Color::hex(0xffffff));
    riseAndFinish(120, 0.2f);
}

void HpFlyText::Update() {
    switch (motion) {
        case Motion::Arc: return stepArc();
        case Motion::Pop: return stepPop();
        case Motion::Fade: return fadeBy(kCriFadePerStep);
        case Motion::None: return;
    }
}

void HpFlyText::stepArc() {
    const Leg& leg = kArc[curNorFlyIdx];
    flyTtItem->setLocalPosition(flyTtItem->localPosition() + (leg.to - leg.from) * kArcPace);
    flyTtItem->setLocalScale(flyTtItem->localScale() + leg.growth * kArcPace);
    fadeBy(leg.fade * kArcPace);
    // The index moves on only near the leg's end. Once finish has run, flyTtItem is null and the
    // number must not be stepped again; HpViewHelp::Update drops finished numbers before it steps
    // the rest.
    if (glm::distance(flyTtItem->localPosition(), leg.to) < kNearEnough && ++curNorFlyIdx == kArc.size())
        finish();
}

void HpFlyText::stepPop() {
    flyTtItem->setLocalScale(kPopScales[curNorFlyIdx]);
    if (++curNorFlyIdx < kPopScales.size())
        return;
    // The index is now past the end of kPopScales, so stepping has to stop until the fade takes
    // over.
    motion = Motion::None;
    after(kCriHoldSeconds, [this] {
        motion = Motion::Fade;
        riseAndFinish(240, kCriRiseSeconds);
    });
}

void HpFlyText::riseAndFinish(float height, float seconds) {
    sequence().then(flyTtItem->moveLocalTo({0, height, 0}, seconds)).call([this] { finish(); });
}

void HpFlyText::fadeBy(float amount) {
    if (amount > 0)
        for (Graphic* graphic : flyTtItem->getAllBelow<Graphic>())
            graphic->color.a = std::max(graphic->color.a - amount, 0.0f);
}

void HpFlyText::moveUnder(Node& parent) {
    if (flyTtItem)
        flyTtItem->setParent(&parent);
}

// Reached from the end of a motion, from the life timer and from the destructor, so a repeated
// call must find nothing left to destroy.
void HpFlyText::finish() {
    cancelWork();
    if (flyTtItem)
        std::exchange(flyTtItem, nullptr)->destroy();
}
