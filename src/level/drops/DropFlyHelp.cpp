/*
 * Throws a killed monster's loot on the ground as pick-ups and later draws them all to the hero.
 * DropItemDeal puts the pieces into pickUps and adds the coins' worth to coinAddCount.
 * FlyAllItemToHero starts the collecting after a short delay, and from then on Update moves each
 * piece until it arrives and goes back to the pool. The coins' worth reaches the HUD in one go,
 * with the first coin to arrive.
 */
#include "level/drops/DropFlyHelp.h"

#include "combat/Fight.h"
#include "config/ContentPaths.h"
#include "config/Saturated.h"
#include "config/tables/EquipmentTables.h"
#include "core/ResManager.h"
#include "core/Util.h"
#include "core/audio/SoundManage.h"
#include "core/log/Debugger.h"
#include "engine/base/Random.h"
#include "engine/render/Visual.h"
#include "level/drops/LevelAwardDown.h"
#include "level/hud/FightPanel_UICtrl.h"

using namespace engine;

namespace {

constexpr int kLandingSpread = 6;
constexpr float kThrowSeconds = 0.3f, kThrowLift = 5;
constexpr int kFewestCoins = 2, kMostCoins = 4;
constexpr int kPlainQuality = 1;

// Longer than the 0.3 s throw, so that a piece dropped at the last moment can land before it
// flies.
constexpr float kSecondsBeforeFlyIn = 0.4f;
constexpr float kFlyStep = 2.5f, kReach = 1;
constexpr Vec3 kHeroChest{0, 1.2f, 0};

constexpr int kLargestRolledTotal = 9999;
constexpr float kRollInterval = 0.02f;

/// A flying coin is nothing but its trail.
void setFlying(Node& pickUp, bool isCoin, bool flying) {
    pickUp.at("trail").setActive(flying);
    if (isCoin)
        for (const char* part : {"jinbi_01", "jinbi_guaoxiao_2", "shadow"})
            pickUp.at(part).setActive(!flying);
}

float landingOffset() {
    // The + 1 makes the upper bound count: whole steps from -6 to 6.
    return float(randomRange(-kLandingSpread, kLandingSpread + 1));
}

}  // namespace

void DropFlyHelp::InitData() {
    // Comes first, so that a fly-in still waiting from before cannot set isFlyCoin after the
    // reset.
    cancelWork();
    itemPool = UnitPool(kPoolSize);
    pickUps.clear();
    coinAddCount = 0;
    isFlyCoin = false;
}

void DropFlyHelp::DropItemDeal(int chapter, int index, Vec3 position) {
    const KillLoot loot = LevelAwardDown::Instance().EnemyDrop(chapter, index);
    if (const CfgEquipments* piece = loot.equip) {
        Debugger::Log("DropOneEquip..{}", piece->id);
        const std::string picture = fmt::format("{}/{}", ResManager::GetEquipPartPath(piece->part), piece->icon);
        if (PickUp* pickUp = dropPictured(position, piece->quality, picture))
            pickUp->equip = piece;
    }
    if (loot.coins > 0) {
        // The worth is kept here, apart from the coins on the ground: a kill worth 500 still drops
        // only 2 to 4 of them. The sum stops at its limit instead of overflowing.
        coinAddCount = Saturated::sum(coinAddCount, loot.coins);
        DropCoin(position + kUp);
    }
    for (const ScrollList::Entry& kind : loot.scrolls.entries())
        dropPictured(position, kPlainQuality, std::string(ContentPaths::kCommonPictures).append(kind.icon));
    if (loot.books > 0)
        dropPictured(position, kPlainQuality, "UICommon/talentbook");
}

void DropFlyHelp::DropCoin(Vec3 from) {
    for (int left = randomRange(kFewestCoins, kMostCoins + 1); left > 0; --left)
        DropOneItem(from, "Drop_jinbi", true);
}

DropFlyHelp::PickUp* DropFlyHelp::dropPictured(Vec3 from, int quality, std::string_view picture) {
    // Null if the pool has no piece to give; the callers then skip the picture and the equipment.
    // Use the pointer before the next drop, which adds to pickUps.
    PickUp* pickUp = DropOneItem(from, fmt::format("ItemEpic{}", quality), false);
    if (pickUp)
        pickUp->node->at<Visual>("content").material.setTexture("_MainTex", ResManager::LoadUITexture(picture));
    return pickUp;
}

DropFlyHelp::PickUp* DropFlyHelp::DropOneItem(Vec3 from, std::string_view templateName, bool isCoin) {
    Node* item = itemPool.GetOneGameObject(templateName, LoadType::Drop);
    if (!item)
        return nullptr;
    item->setParent(&Fight::get().node());
    const Vec3 landing = from + Vec3{landingOffset(), 0, landingOffset()};
    ParaCurveHelp arc(*item);
    arc.verticalSpeed = kThrowLift;
    // The arc's last step ends below the floor.
    arc.SetParams(from, landing, kThrowSeconds, [item = Ref(item), landing] { item->setPosition(landing); });
    item->setRotation(kNoRotation);
    // A reused piece still has its trail on from its last flight, and a coin its parts hidden.
    setFlying(*item, isCoin, false);
    item->show();
    return &pickUps.emplace_back(PickUp{item, std::move(arc), isCoin});
}

void DropFlyHelp::FlyAllItemToHero() {
    // Counts the pieces lying there now; collect counts down from it and ends the flight at 0.
    awaited = int(pickUps.size());
    isRollCoin = false;
    after(kSecondsBeforeFlyIn, [this] { isFlyCoin = true; });
}

void DropFlyHelp::Update() {
    for (PickUp& pickUp : pickUps)
        pickUp.arc.Update();
    if (!isFlyCoin)
        return;
    // Cleared on every call, so several pieces that arrive together make one sound, and those of
    // the next call make another.
    chimed = false;
    // The test also moves and collects each piece, so nothing called from it may add to pickUps or
    // remove from it.
    std::erase_if(pickUps, [this](const PickUp& pickUp) {
        const bool arrived = flyToHero(pickUp);
        if (arrived)
            collect(pickUp);
        return arrived;
    });
}

bool DropFlyHelp::flyToHero(const PickUp& pickUp) {
    Node& item = *pickUp.node;
    setFlying(item, pickUp.isCoin, true);
    const Vec3 way = Fight::get().player().position() + kHeroChest - item.position();
    // Never longer than the way left, so a piece cannot overshoot. With the hero 5.8 away and
    // standing still, 3.3 is left after one call and 0.8 after the next, which is within reach.
    // The way is measured anew each time, so the piece follows him.
    const float step = std::min(kFlyStep, glm::length(way));
    item.setPosition(item.position() + normalized(way) * step);
    return glm::length(way) - step < kReach;
}

void DropFlyHelp::collect(const PickUp& pickUp) {
    itemPool.GiveBackGameObject(*pickUp.node);
    pickUp.node->hide();
    if (pickUp.equip)
        FightPanel_UICtrl::instance->FlyGainItemTip(*pickUp.equip);
    // Only the first coin since FlyAllItemToHero plays the sound and pays out the whole sum; the
    // others just vanish.
    if (pickUp.isCoin && !std::exchange(isRollCoin, true)) {
        SoundManage::playSound(SoundId::CoinCheast);
        ScrollGainCoin();
    }
    if (!pickUp.isCoin && !std::exchange(chimed, true))
        SoundManage::PlayGetItemSound();
    if (--awaited == 0)
        isFlyCoin = false;
}

void DropFlyHelp::ScrollGainCoin() {
    FightPanel_UICtrl& hud = *FightPanel_UICtrl::instance;
    // Emptied as it is read, so that the same coins are not added twice.
    const int total = Saturated::sum(hud.moneycount, std::exchange(coinAddCount, 0));
    // A total such as 9990 + 20 = 10010 is shown at once; up to 9999 the figure rolls up from the
    // old one.
    if (total > kLargestRolledTotal)
        return hud.SetMoneyText(total);
    const auto show = [&hud](int count) { hud.SetMoneyText(count); };
    Util::NumTtScrollDeal(hud, hud.moneycount, total, show, {}, kRollInterval);
}
