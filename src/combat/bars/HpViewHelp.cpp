/*
 * Keeps a creature's HP and mirrors it on a bar that can be taken away at any time. ChangeHpText
 * moves curHp and the front fill at once, and Update then lowers the trail step by step until it
 * reaches curHp. Damage numbers are clones of the bar's flyItem, stepped from the same Update.
 * After release the HP still counts, but the bar is no longer touched and numbers live under
 * leftBehind.
 */
#include "combat/bars/HpViewHelp.h"

#include "config/Saturated.h"
#include "core/ResManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

HpViewHelp::HpViewHelp(Node& bar, int maxHp, bool isMons)
    : maxHp(maxHp), _hpTsf(bar), flyTtItem(bar.at("flyItem")), isMons(isMons) {
    constexpr float kUntilPlaced = 0.1f;
    bar.hide();
    // The bar may have been released before this runs.
    reveal = after(kUntilPlaced, [this] {
        if (_hpTsf)
            _hpTsf->show();
    });
    SetHeroHitBgVis(false);
    flyTtItem->hide();
    if (isMons)
        for (const char* fill : {"up", "mid"})
            bar.at<Image>(fill).sprite = ResManager::LoadUISprite("UILevelFight/jdt5");
    resetHp();
}

HpViewHelp::~HpViewHelp() {
    if (leftBehind)
        leftBehind->destroy();
}

// The HP is read back from the displayed text, as a static method has no curHp to ask. Only the
// named parts are switched, so numbers floating under the bar stay visible.
void HpViewHelp::SetNorHpBarVis(Node& bar, bool flag) {
    if (!flag && GoodsCenterManager::ItemConvert_2(bar.at<Text>("text").text()) > 0)
        return;
    for (const char* part : {"bg", "mid", "up", "text"})
        bar.at(part).setActive(flag);
}

void HpViewHelp::release() {
    if (!_hpTsf)
        return;
    // The holder is a sibling of the bar with the same pose, so the numbers do not jump when they
    // change parent.
    leftBehind = _hpTsf->parent()->addChild("numbers");
    leftBehind->setLocalPose(_hpTsf->localPose());
    for (const auto& number : flyTextList)
        number->moveUnder(*leftBehind);
    // Update uses the bar without a check while the trail runs, so the trail has to stop together
    // with the bar.
    _hpTsf = nullptr;
    isHpDecing = false;
}

void HpViewHelp::resetHp() {
    curHp = maxHp;
    showHp(true);
}

void HpViewHelp::SetNewMaxHp(int value) {
    maxHp = value;
    showHp(false);
}

// The trail starts from the HP before this blow and takes about 20 steps: a loss of 1000 drains 50
// a step. A loss of 100 would give 5, is raised to 15, and is done in 7 steps. The 64-bit sums
// keep extreme deltas from overflowing before the clamp to 0 and maxHp. Healing stops the trail
// and moves both fills at once.
void HpViewHelp::ChangeHpText(int delta) {
    constexpr int kSlowestTrail = 15, kTrailSteps = 20;
    curDecingHp = float(curHp);
    hpDecSpd = float(std::max<std::int64_t>(kSlowestTrail, std::abs(std::int64_t(delta)) / kTrailSteps));
    curHp = Saturated::clamped(std::int64_t(curHp) + delta, 0, maxHp);
    if (!_hpTsf)
        return;
    isHpDecing = delta < 0;
    showHp(!isHpDecing);
    // A monster's bar stays up for the number of the last blow; only its parts are hidden.
    if (isMons && delta < 0)
        _hpTsf->show();
    else if (curHp == 0)
        _hpTsf->hide();
}

void HpViewHelp::showHp(bool trailToo) {
    if (!_hpTsf)
        return;
    _hpTsf->at<Text>("text").setText(GoodsCenterManager::ItemConvert(curHp));
    _hpTsf->at<Image>("up").setFillAmount(fraction(float(curHp)));
    if (trailToo)
        _hpTsf->at<Image>("mid").setFillAmount(fraction(float(curHp)));
}

HpFlyText& HpViewHelp::addNumber(int value) {
    Node& copy = instantiate(*flyTtItem, _hpTsf ? _hpTsf.get() : leftBehind.get());
    return *flyTextList.emplace_back(std::make_unique<HpFlyText>(copy, value));
}

void HpViewHelp::MonsHurtFlyText(int value, HurtType hurtType, bool critical) {
    HpFlyText& number = addNumber(value);
    critical ? number.MonsCriHurtFlyText(hurtType) : number.MonsNorHurtFlyText(hurtType);
}

void HpViewHelp::HeroHurtFlyText(int value) {
    addNumber(value).HeroFlyHurtText();
}

void HpViewHelp::Update() {
    if (isHpDecing) {
        curDecingHp -= hpDecSpd;
        _hpTsf->at<Image>("mid").setFillAmount(fraction(curDecingHp));
        isHpDecing = curDecingHp > float(curHp);
    }
    std::erase_if(flyTextList, [](const auto& number) { return number->finished(); });
    for (const auto& number : flyTextList)
        number->Update();
}
