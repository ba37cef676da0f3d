/*
 * Runs real combat creatures in an arena built by the test: the fixture sets up walls, hero and
 * monsters, and the fight object answers the calls they make, largely with counters, flags and
 * fixed values. `startFight()` fills `arena` and `hero`, so it comes before `spawn()` and
 * `enlist()`. From then on each physics step refreshes the bars, then turns the test's `tapping`
 * and `stick` into attacks and movement.
 */
#pragma once

#include "combat/CombatComponents.h"
#include "combat/army/ArmyItem.h"
#include "combat/effects/GroundEffManage.h"
#include "combat/hero/TufkaItem.h"
#include "config/Saturated.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/LevelTables.h"
#include "core/ResManager.h"
#include "support/GameTest.h"

/// A fight with no level, map or HUD: it keeps the lists and bars, and counts what the creatures ask of it.
class Arena : public Fight {
public:
    Arena() { planeWalkRatio = 1; }

    /// Brings a creature's bar to life.
    void giveBar(LivingItem& creature, bool isMons) {
        engine::Node& bar =
            engine::instantiate(*ResManager::LoadUIPrefab("LiveHpBar"), engine::Scene::get().find("Canvas"));
        bars.emplace_back(creature.InitHpUI(bar, isMons));
    }

    // `GetMonsPropAddVal` returns `lifeUp` for `Prop::Life` and `attackUp` for any other property.
    float lifeUp = 1, attackUp = 1;
    std::vector<int> combinations;
    engine::Vec3 stick{0};  ///< Where the player steers.
    bool tapping = false;   ///< The player keeps attacking.
    engine::Callback onKill;
    int charges = 0, kills = 0, skillPicks = 0, reviveOffers = 0, resumes = 0, guideCalls = 0;

    float GetMonsPropAddVal(Prop type) const override { return type == Prop::Life ? lifeUp : attackUp; }
    BuffIds combid() const override { return combinations; }
    void AddSkillEnergy(float) override { ++charges; }
    void SetGamePauseState(bool flag) override { isPaused = flag; }
    void RemoveArmyTsf(ArmyItem& monster) override {
        std::erase(armyItems, engine::Ref(monster));
        monster.ReleaseHpUI();
        ++kills;
        // The list, the bar and the count are settled before the callback, so at the first death
        // it reads `kills` as 1 and no longer finds the monster in `armyItems`.
        if (onKill)
            onKill();
    }
    void DespawnMonsterToPool(ArmyItem& monster) override { monster.node().hide(); }
    void MainCameraMoveClose(CloseUp type, float) override { isSlowCme = type == CloseUp::Begin; }
    void SelectBuffDeal() override { ++skillPicks; }
    void PlayJumpNextDeal() override {}
    void ResumeGoNextPlace() override { ++resumes; }
    void ResumeNextWave() override {}
    void OfferRevive() override { ++reviveOffers; }
    void ShowNovGuide(int) override { ++guideCalls; }
    void OnPlayerPrint() override { tkItem->PlaySprint(); }
    float GetCurLvHeight(int) const override { return 0; }
    engine::Node* GetEnterObj(int) const override { return engine::Scene::get().find("enter"); }
    void SetBorderVisible(bool flag) override { GetCurLevBorders()->setActive(flag); }
    engine::Node* GetCurLevBorders() const override { return node().find("borders"); }
    bool IsMoveStick() const override { return stick != engine::kZero; }
    // Drops the height and scales by 20: (3, 5, -2) becomes (60, -40, 0).
    engine::Vec3 toHudPoint(engine::Vec3 point) const override { return {point.x * 20, point.z * 20, 0}; }
    void JudgeFullEgyShowEff() override {}

private:
    void onPhysicsStep() override {
        // Entries stay in the list after `ReleaseHpUI()`, so a reference that has become empty is
        // skipped.
        for (const auto& bar : bars)
            if (bar)
                bar->Update();
        if (tapping)
            tkItem->HeroAttackMonster();
        if (IsMoveStick())
            tkItem->MoveByStick(-stick, false);
        CorrectCloseMonsPos();
    }

    std::vector<engine::Ref<HpViewHelp>> bars;
};

/// The hero at the origin, facing +z, with walls 30 away on every side. A test begins with `startFight()`.
class ArenaTest : public GameTest {
protected:
    void addComponents(engine::ComponentTypes& types) override { addCombatComponents(types); }

    void startFight() {
        startGame();
        // Each wall is 1 thick and centred 30.5 out, which puts its inner face at 30. Being 64
        // long, it reaches 32 to either side, past its neighbours' outer faces at 31, so the
        // corners are closed.
        engine::Node& root = make(R"j({"name": "Arena", "children": [{"name": "borders", "children": [
            {"each": 4, "name": "item${i}", "position": ["=30.5 * cos($i * 90)", 0, "=30.5 * sin($i * 90)"],
             "rotation": [0, "=$i * 90", 0], "scale": [1, 1, 64], "BoxCollider": {"size": [1, 24, 1]}}]}]})j");
        arena = root.add<Arena>();
        GroundEffManage::Instance().InitData();
        // This is static, so a height set by an earlier test in the same process would otherwise
        // carry over.
        LivingItem::curMapPosY = 0;
        hero = arena->tkItem = engine::instantiate(*ResManager::LoadCharactorPfb("tufka"), &root).require<TufkaItem>();
        hero->SetTkColliderTrigger(false);
        arena->giveBar(*hero, false);
    }

    /// Puts a monster into the fight as the level does, short of its half second of paralysis.
    ArmyItem& enlist(engine::Node& body, int monsterId, engine::Vec3 position) {
        // Hidden while it is renamed, reparented and placed, so the body first shows under the
        // arena and at its final position.
        body.hide();
        body.name = CfgMonsters::byId(monsterId).model;
        body.setParent(&arena->node());
        body.setPosition(position);
        body.show();
        auto& monster = body.require<ArmyItem>();
        monster.Init(monsterId);
        monster.liveType = ArmyItem::GetMonsterType(monsterId);
        monster.isBoss = monster.liveType == ArmyItem::Rank::Boss;
        arena->giveBar(monster, true);
        // Listed last, when rank and bar are already in place.
        arena->armyItems.emplace_back(monster);
        return monster;
    }
    ArmyItem& spawn(int monsterId, engine::Vec3 position) {
        return enlist(engine::instantiate(*ResManager::LoadCharactorPfb(CfgMonsters::byId(monsterId).model)), monsterId,
                      position);
    }

    // The maximum is cut to a whole number before subtracting: 120.7 with 100 left gives 20.
    static int lostHp(const LivingItem& creature) {
        return Saturated::truncated(creature.GetMaxHp()) - creature.GetCurHp();
    }

    engine::Ref<Arena> arena;
    engine::Ref<TufkaItem> hero;
};
