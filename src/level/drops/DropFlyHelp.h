#pragma once

#include "core/Singleton.h"
#include "core/curves/ParaCurveHelp.h"
#include "core/pools/UnitPool.h"

struct CfgEquipments;

/// Throws each kill's drops on the ground, and flies them to the hero when the level is won. They are only a show:
/// `LevelAwardDown` has counted them already.
class DropFlyHelp : public Singleton<DropFlyHelp>, private engine::Owner {
public:
    /// Forgets the last fight.
    void InitData();

    /// Rolls and throws the drops of a monster that died at `position`; `index` as in `LevelAwardDown::EnemyDrop`.
    void DropItemDeal(int chapter, int index, engine::Vec3 position);
    void FlyAllItemToHero();
    /// One physics step.
    void Update();

    bool isFlyCoin = false;  ///< What lies on the ground is flying to the hero.

private:
    static constexpr int kPoolSize = 200;

    struct PickUp {
        engine::Ref<engine::Node> node;
        ParaCurveHelp arc;
        bool isCoin = false;
        const CfgEquipments* equip = nullptr;
    };

    /// Null if the pool is full.
    PickUp* DropOneItem(engine::Vec3 from, std::string_view templateName, bool isCoin);
    void DropCoin(engine::Vec3 from);
    PickUp* dropPictured(engine::Vec3 from, int quality, std::string_view picture);
    /// True once it has arrived.
    static bool flyToHero(const PickUp& pickUp);
    void collect(const PickUp& pickUp);
    void ScrollGainCoin();

    UnitPool itemPool{kPoolSize};
    std::vector<PickUp> pickUps;  ///< In drop order.
    int coinAddCount = 0;         ///< Dropped, and not yet on the HUD.
    bool isRollCoin = false;      ///< This fly-in has set the HUD's counter rolling.
    bool chimed = false;          ///< An item has arrived in this step, and been heard.
    int awaited = 0;              ///< The fly-in ends after this many more arrivals.
};
