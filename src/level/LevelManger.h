#pragma once

#include "combat/Fight.h"
#include "config/CommonId.h"
#include "engine/time/WallClock.h"
#include "level/director/Ultimate.h"
#include "level/director/Waves.h"
#include "profile/records/ProfileRecords.h"

namespace engine {
class PostVolume;
struct PostProfile;
}  // namespace engine
class FightCamera;
class HpViewHelp;
struct CfgEquipments;
struct CfgLevel;

/// The director of a run, from the hero's entrance to the settlement. It leads him from level to level
/// (`LevelMangerTravel.cpp`), turns the stick into his moves (`LevelMangerStick.cpp`), and leaves the monsters to
/// `Waves`, the view to `FightCamera` and the ultimate to `Ultimate`.
class LevelManger : public Fight {
public:
    static inline engine::Ref<LevelManger> instance;

    void describe(engine::Fields& fields) override;

    // The run

    int curChapter = 1;
    int curKillMonsCt = 0;
    Waves waves{*this};

    /// The row of the level that the hero has last entered.
    const CfgLevel& curCfgLevel() const { return *enteredLevel; }
    /// The row of `curLevel`, which is already the next one while he travels there.
    const CfgLevel& GetCurLevelConfig() const;
    int GetLeftLevel() const;
    static float GetCommonCfgVal(CommonId id);
    float GetMonsPropAddVal(Prop type) const override;
    BuffIds combid() const override;
    /// Reports to the analytics that a level was entered, or else won.
    static void FirstIntoOrAccomplish(int chapter, int level, bool isInto);
    /// Loads the hero, with an empty meter.
    void InitPlayer();

    // Loot

    /// How many more pieces each chapter may ever drop. Save it after a change.
    std::vector<EquipMentInfo> equipMentInfos;
    std::vector<const CfgEquipments*> equipDatas;

    void SaveEquiptimes() const;
    /// Draws that many pieces into `equipDatas`.
    void SaveFallingEquipment(int equipment_dropId, int grenEquipCount);

    // Pause, and what pauses

    void SetGamePauseState(bool flag) override;
    bool IsGamePaused() const { return isPaused; }
    void SelectBuffDeal() override;
    void OfferRevive() override;
    void ShowNovGuide(int type) override;

    // Monsters

    static bool IsHandMonster(int monsId);
    /// Has the bar stepped for as long as it exists.
    void addHpView(HpViewHelp& view);
    void RemoveArmyTsf(ArmyItem& monster) override;
    void DespawnMonsterToPool(ArmyItem& monster) override;
    void ResumeNextWave() override { waves.ResumeNextWave(); }

    // The ultimate and the camera

    Ultimate ultimate{*this};

    void AddSkillEnergy(float subVal) override { ultimate.AddSkillEnergy(subVal); }
    void OnSkillBtnClick();
    void JudgeFullEgyShowEff() override;
    FightCamera& camera() const { return *fightCamera; }
    void MainCameraMoveClose(CloseUp type, float seconds) override;
    engine::Vec3 toHudPoint(engine::Vec3 worldPoint) const override;

    // The end of a level, and the way to the next

    /// No wave is left: ends the level in a moment, unless monsters remain.
    void FinalWaveStart();
    /// The run is lost, so nothing that is still under way can win it. Call it before opening the settlement.
    void settleAsDefeat();
    void ResumeGoNextPlace() override;
    void PlayJumpNextDeal() override;
    bool IsCurPlaneHasJump() const;

    float GetCurLvHeight(int level) const override;
    engine::Node* GetEnterObj(int level) const override;
    void SetBorderVisible(bool flag) override;
    engine::Node* GetCurLevBorders() const override;

    // The stick

    /// Gives the stick of `UILevelMgr` this scene's timings.
    void SetJoyStickConfig() const;
    bool IsMoveStick() const override;
    bool IsHeroFinding() const;
    /// One step of the hero the way the stick points; while the touch may still become a flick he only turns.
    void followStick();
    void OnPlayerPrint() override;
    void OnJoySticksUp(bool isAtkEnd);
    void OnSetPlayPrintVis(bool vis);

    /// Settings of the scene that every chapter has to fit.
    engine::Vec3 heroStart() const { return playerDefaultPos; }
    size_t gradeCount() const { return effCmeProfiles.size(); }

private:
    void onCreate() override;
    void onEnable() override { InitEquipMent(); }
    void onStart() override;
    void onPhysicsStep() override;

    void InitSingleton();
    void InitEquipMent();
    void applyChapterLook();
    void LoadTufka();
    void InitUI();
    void UpdateHpView();
    void obeyStick();

    void beginLevel(int level);
    void OnEnterLv(int lv);
    void OnExitLv(int lv);
    void OnExitFightScene();
    bool isLastLevel() const { return GetLeftLevel() == 0; }
    void FinalWaveDeal();
    void leaveLevel();
    void winChapter();
    void PlayerGoNextDeal();
    void goOnToNextLevel();
    void PlayerGoNextPlace(const engine::Node& target, engine::Callback cb = {});
    void InitDoorEff();
    void SetDoorEffToNext();
    void placeDoorEff(int level);

    // Set by the scene
    engine::Vec3 playerDefaultPos{0};
    float playerSprintTm = 0.1f, playerSprintDis = 15;
    float stickToMoveTm = 0.1f;  ///< A touch that lasts longer is a hold.
    float leaveCtnClkTm = 0.2f;  ///< A tap attacks for this long.
    float timeToLeaveAttack = 1;
    engine::Ref<FightCamera> fightCamera;
    engine::Ref<engine::PostVolume> effCamera;
    std::vector<const engine::PostProfile*> effCmeProfiles;  ///< By the number in the chapter's icon.

    const CfgLevel* enteredLevel = nullptr;
    std::vector<engine::Ref<HpViewHelp>> monsHpViewList;
    engine::Ref<engine::Node> doorEffTsf;
    engine::DateTime startstop;  ///< When the last pause began.
    engine::Timer goNextTmr;
    bool isTravelPostponed = false;
    bool isDefeated = false;
};
