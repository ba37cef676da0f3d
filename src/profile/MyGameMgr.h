#pragma once

#include "core/GameManager.h"
#include "engine/time/WallClock.h"
#include "platform/BridgeClient.h"
#include "platform/VideoOffer.h"
#include "profile/KeyType.h"
#include "profile/records/ProfileRecords.h"

namespace engine {
class Text;
}
namespace GameDevTools {
class Pool;
}

/// What a rewarded video was offered for, as the analytics know it.
enum class BuyType { Power, Money, Jewel, Scroll, Equip, Book };

/// The one component that lasts as long as the game. On its first frame it loads the part of the profile that is not
/// in the bag (`GoodsCenterManager`). Whoever changes one of these values saves it under its `KeyType`.
///
/// `guidecode`, `MusicSwitch` and the logging switches come from `GameSwitches`; `userInfo` and `nowTimespan` from
/// `BridgeClient`.
class MyGameMgr : public GameManager<MyGameMgr>, public BridgeClient {
public:
    static constexpr int kGuideFinished = 100;  ///< The `guidecode` after the tutorial.
    static constexpr int kDoublesPerDay = 3;

    void describe(engine::Fields& fields) override;
    bool isProfileLoaded() const { return profileLoaded; }
    /// The tutorial is on and no chapter has been won.
    bool isInFirstFight() const { return presentchapter == 0 && guidecode != kGuideFinished; }

    /// Saves gold, diamonds and energy.
    void SaveUser();
    /// Gives the player the character with this `show_model`, unless it is owned. Throws `MissingRow` if there is none.
    void AddRole(const std::string& rolename);
    /// The owned character with this `show_model`, or null.
    RoleInfo* findRole(std::string_view rolename);
    /// The CfgCharacters id of the fighting character, or -1.
    int FightRoleName() const;

    /// Raises `Gamelevel` to the levels that `DataManage` has recorded.
    void UpdateLevel();
    int GetMaxLevel(int thischapter) const;

    // Hints: a short text that pops up at the end of this frame and floats away. All colours look the same.
    // `tranfrom_name` is the node to show it under; by default the scene's own place for hints.

    void ShowWhiteHint(const std::string& hinttext, const std::string& tranfrom_name = "") override;
    void ShowRedHint(const std::string& text, const std::string& under = "") { ShowWhiteHint(text, under); }
    void ShowGreenHint(const std::string& text, const std::string& under = "") { ShowWhiteHint(text, under); }
    void ShowYellowHint(const std::string& text, const std::string& under = "") { ShowWhiteHint(text, under); }
    void ShowGlodHint(const std::string& text, const std::string& under = "") { ShowWhiteHint(text, under); }
    void ShowBlackHint(const std::string& text, const std::string& under = "") { ShowWhiteHint(text, under); }
    /// Shows it at once; null if there is no such node.
    engine::Text* ShowHint(const std::string& hinttext, const std::string& tranfrom_name = "");

    // The host

    void RewardVideoADMask(bool isshow) override;
    void HideRewardVideoMask() override;
    bool GetISNewUser() override;
    /// `code` is a `VideoStep`: 1 requested, 2 granted, 3 shown.
    static void AnalysisBuyEvent(BuyType buyType, int code);
    /// The same for every step of a `VideoOffer`.
    static VideoReport buyReport(BuyType buyType);
    /// Unless the player has turned it off.
    void ShowVibrate() const;
    /// Whether the top of a panel has to move down, and by how much.
    static bool UIAdaptive_HarmonyosDevice(float& abnormalHeight);

    /// Seconds since 1970 as a date and time, in no zone.
    static engine::DateTime TimestampToTime(std::int64_t timestamp);

    /// A sparkle for flying currency to land in, shown, and without a parent.
    engine::Node& GetFlyEffByPool();
    static void RecycleFlyEffToPool(engine::Node& flyEffObj) { flyEffObj.hide(); }

    // Switches of the first scene

    bool isguide = true;    ///< Off marks the tutorial as finished.
    bool isFly = false;     ///< For developers: riches at every start, no tutorial, and videos that pay unseen.
    int imposechapter = 3;  ///< The first chapter that is not open yet.

    // The profile

    UserItemInfo userItemInfo;
    std::vector<RoleInfo> roleInfos;  ///< Saved under `KeyType::roleInfo`.
    std::string Fightrolename;        ///< The `show_model` of the fighting character.
    RoleAttr roleAttr;
    TalentAttack_Life talentAttack_Lives;
    TalentUpItem talentUpItem;
    int talentexpend = 0;          ///< Books for the next talent.
    int presentchapter = 1;        ///< The highest chapter won; 0 for a new player.
    std::map<int, int> Gamelevel;  ///< The highest level reached, by chapter.
    int awardtime = 0;             ///< Doubled rewards left today.
    ShopTimesInfo shopTimesInfo;
    UserFirstBuy userFirstBuy;
    std::int64_t curTimespan = 1652414362;  ///< The first launch, counted like `nowTimespan`.
    bool ShakeSwitch = false;

    // Not saved

    int choosechapter = 0;  ///< The chapter of the next run.
    float abnormalHeight = 0;
    engine::Ref<engine::Node> guideMask;  ///< The tutorial's overlay, if the first scene has one.

private:
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

    bool initCheckOverDay() override;
    bool skipsVideos() const override { return isFly; }

    static void InitGameCfgs();
    void startTutorialOverlay();
    void watchForGuideSwipe();

    // MyGameMgrLoads.cpp
    void InitSet();
    void InitUserInfo();
    void InitChapters();
    void InitRole();
    void SaveAllRole();
    void InitTalentUp();
    void LoadTalent();
    void LoadRole();
    void InitGuide();
    static void GuideItem();
    void InitTalentExpend();
    void InitShopAddTimes();
    void InitAwardTimes();
    void grantDeveloperRiches();

    // MyGameMgrTime.cpp
    engine::Routine WaitGetTime();
    void InitTimeAction();
    void InitTimestamp();
    void InitFirstBuy();
    void InitAllBuys() { userFirstBuy = {}; }
    void UpdateAwardTime();
    void UpdateShopAddTimes();

    // MyGameMgrHints.cpp
    engine::Routine ShowHintUI(std::string hinttext, std::string tranfrom_name);
    engine::Routine hideMaskAtEndOfFrame();
    void showStorageNotice();

    bool profileLoaded = false;
    const engine::Template* flyEffPfb = nullptr;
    std::shared_ptr<GameDevTools::Pool> flyEffPool;
    engine::Vec2 vc{0};  ///< Where the tutorial's swipe began.
    engine::Timer maskHiding;
    engine::Ref<engine::Node> storageNotice;
};
