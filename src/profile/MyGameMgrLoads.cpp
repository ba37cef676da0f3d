// The start-up loads. Each value is written straight back, so that after the first start every key exists.

#include "config/NamedRows.h"
#include "config/StartingGoods.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/GrowthTables.h"
#include "core/log/Debugger.h"
#include "profile/LoadOrCreate.h"
#include "profile/MyGameMgr.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

// Stages of the tutorial. Neither its first fight nor its strengthening lesson can be taken up halfway.
constexpr int kFirstStage = 1, kFirstHubStage = 4;
// A player who left at stages 8 to 11 goes on at 12.
constexpr int kMidStrengthening = 8, kAfterStrengthening = 12;

void grantEquipment(std::span<const int> ids) {
    for (const int id : ids)
        GoodsCenterManager::Instance().AddOrUpdateEquip(EquipData(id));
}

void grantItem(int id, int count) {
    GoodsCenterManager::Instance().AddOrUpdateItem(ItemData(id, count));
}

}  // namespace

void MyGameMgr::InitSet() {
    MusicSwitch = loadOrCreate(KeyType::MusicSwitch, true);
    ShakeSwitch = loadOrCreate(KeyType::ShakeSwitch, true);
}

// A new player starts with full energy: the cap from the table is the default when nothing is
// saved.
void MyGameMgr::InitUserInfo() {
    userItemInfo =
        loadOrCreate(KeyType::userItemInfo, UserItemInfo{.userpower = CfgCommon::whole(CommonId::PowerLimit)});
}

void MyGameMgr::InitChapters() {
    // The defaults matter only on the first start: chapter 0, and a map with the single entry 1 to
    // 0.
    presentchapter = loadOrCreate(KeyType::presentchapter, 0);
    Gamelevel = loadOrCreate(KeyType::Gamelevel, std::map<int, int>{{1, 0}});
}

void MyGameMgr::InitRole() {
    // This must come first: it fills `roleInfos` and leaves at least one role in it, which both
    // `findRole` and `front()` below rely on.
    SaveAllRole();
    Fightrolename = SaveStore::get().load(KeyType::Fightrolename, std::string());
    // A saved name that matches no owned role gives way to the first role, and the corrected name
    // is saved.
    if (!findRole(Fightrolename))
        Fightrolename = roleInfos.front().Rolename;
    SaveStore::get().save(KeyType::Fightrolename, Fightrolename);
}

void MyGameMgr::SaveAllRole() {
    roleInfos = loadOrCreate(KeyType::roleInfo, std::vector<RoleInfo>());
    if (roleInfos.empty()) {
        // The row itself is not used. The call is made because `byId` throws when the row is
        // missing, so the hero is not added without one.
        CfgCharacters::byId(NamedRows::kHero);  // a new player starts as the hero, who is looked up by his id elsewhere
        AddRole(NamedRows::kHeroName);
    }
}

void MyGameMgr::InitTalentUp() {
    talentUpItem = loadOrCreate(KeyType::talentUpItem, TalentUpItem());
    Debugger::Log("talentUpItem.startchooseskill: {}", talentUpItem.startchooseskill);
}

void MyGameMgr::LoadTalent() {
    talentAttack_Lives = loadOrCreate(KeyType::talentAttack_Lives, TalentAttack_Life());
}

// The hero's star row gives the default for both growth values, whichever role is fighting. It
// counts only when no `roleAttr` has been saved.
void MyGameMgr::LoadRole() {
    const CfgStarUp* stars = CfgStarUp::find(&CfgStarUp::role_id, NamedRows::kHero);
    const float growth = stars ? stars->element("star", stars->star, 0) : 0;
    roleAttr = SaveStore::get().load(KeyType::roleAttr, RoleAttr{.att_up = growth, .life_up = growth});

    // Only the stars' growth comes from the store: attack and life follow the table.
    const int fighterId = FightRoleName();
    // A negative id means that no row belongs to the fighting role, and the hero's row is used in
    // its place.
    const CfgCharacters& fighter = CfgCharacters::byId(fighterId < 0 ? NamedRows::kHero : fighterId);
    roleAttr.attack = fighter.attack;
    roleAttr.life = fighter.life;
    SaveStore::get().save(KeyType::roleAttr, roleAttr);
}

// Settles the stage at which the tutorial resumes. With the guide off, or with `isFly` set, it is
// saved as finished and the opening gifts are not granted.
void MyGameMgr::InitGuide() {
    if (!isguide || isFly) {
        guidecode = kGuideFinished;
        return SaveStore::get().save(KeyType::guidecode, guidecode);
    }
    // The missing key marks a player who has not had the gifts yet. The test has to stand before
    // `loadOrCreate`, which writes the key: after it the gifts would never be granted.
    if (!SaveStore::get().contains(KeyType::guidecode))
        GuideItem();
    guidecode = loadOrCreate(KeyType::guidecode, kFirstStage);

    // Stages 2 and 3 go back to 1, 4 to 7 stay, 8 to 11 move on to 12, and later ones stay. Only
    // the member changes here; the store keeps the stage that was loaded.
    if (guidecode < kFirstHubStage)
        guidecode = kFirstStage;
    else if (guidecode >= kMidStrengthening && guidecode < kAfterStrengthening)
        guidecode = kAfterStrengthening;
    Debugger::Log("新手引导id {}", guidecode);
}

void MyGameMgr::GuideItem() {
    // The goods manager saves these gifts itself, so no further save is needed here.
    grantEquipment(StartingGoods::kGiftEquipment);
    grantItem(ItemId::WeaponScroll, StartingGoods::kGiftScrolls);
    grantItem(ItemId::TalentBook, StartingGoods::kGiftBooks);
}

void MyGameMgr::InitTalentExpend() {
    // Without a row for tier 1 the cost starts at 0.
    const CfgTalentUpgrade* firstStorey = CfgTalentUpgrade::find(&CfgTalentUpgrade::tier, 1);
    talentexpend = loadOrCreate(KeyType::talentexpend, firstStorey ? firstStorey->consume : 0);
}

void MyGameMgr::InitShopAddTimes() {
    shopTimesInfo = loadOrCreate(KeyType::shopTimesInfo, ShopTimesInfo::noneTaken());
}

void MyGameMgr::InitAwardTimes() {
    awardtime = loadOrCreate(KeyType::awardtime, kDoublesPerDay);
}

// Books, equipment and scrolls are added to what the bag already holds, so a second call grants
// them again.
void MyGameMgr::grantDeveloperRiches() {
    grantItem(ItemId::TalentBook, StartingGoods::kDeveloperBooks);
    grantEquipment(StartingGoods::kDeveloperEquipment);
    for (const int scroll : ItemId::kScrolls)
        grantItem(scroll, StartingGoods::kDeveloperScrolls);
    // Both balances are set, not raised, and whatever they held is lost. They are not part of the
    // bag, hence the separate `SaveUser`.
    userItemInfo.usermoney = userItemInfo.userjewel = StartingGoods::kDeveloperCurrency;
    SaveUser();
}
