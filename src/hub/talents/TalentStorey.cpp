/*
 * Holds the storey number and its talents with their levels, and applies the rules for paying,
 * raising and moving on. load fills both from the save and has to come before the rest. UpTalent
 * and openNext change them in memory, and SaveTalentInfo has to follow, or the raised levels and
 * the new number are not stored.
 */
#include "hub/talents/TalentStorey.h"

#include <algorithm>
#include <ranges>

#include "config/Saturated.h"
#include "config/tables/LevelTables.h"
#include "engine/base/Random.h"
#include "profile/DataManage.h"
#include "profile/KeyType.h"
#include "profile/LoadOrCreate.h"
#include "profile/MyGameMgr.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

// With five of six talents full, seven even draws all hit a full one in about 28 percent of cases,
// (5/6)^7.
constexpr int kMostDraws = 7;

/// Attack and life add up over all talents; each of the other kinds takes the value of its latest level.
void grant(const Talent& talent) {
    const float value = talent.row.valueAt(talent.level);
    // The table gives totals, not increases: going from 10 to 15 adds 5 to the sum. The level has
    // already been raised here, so the one before it is at least 0.
    const int step = Saturated::truncated(value - talent.row.valueAt(talent.level - 1));
    TalentAttack_Life& sums = MyGameMgr::Instance().talentAttack_Lives;
    TalentUp& values = TalentUp::Instance();
    switch (talent.kind()) {
        case TalentKind::Attack: sums.attack = Saturated::sum(sums.attack, step); break;
        case TalentKind::Life: sums.life = Saturated::sum(sums.life, step); break;
        case TalentKind::Crit: values.ChangeCrit(value); break;
        case TalentKind::IdleReward: values.ElevateOnHook(value); break;
        case TalentKind::CloseCombatHarm: values.ReduceCloseCombatHarm(value); break;
        case TalentKind::RemoteHarm: values.ReduceRemoteHarm(value); break;
        case TalentKind::UltimateCharge: values.UpUniqueSkillCharge(value); break;
        case TalentKind::StrengthenDiscount: values.DownEquipCoin(value); break;
        case TalentKind::StartSkill: values.StartChooseSkill(value); break;
    }
    SaveStore::get().save(KeyType::talentAttack_Lives, sums);
}

}  // namespace

void TalentStorey::load() {
    talentNum = loadOrCreate(kStoreyKey, 1);
    storeyTalentsId = SaveStore::get().load(kTalentsKey, std::vector<TalentInfo>());
    // An empty list means that nothing has been learned or saved yet, so it is filled from the
    // table.
    if (storeyTalentsId.empty())
        SavecfgTalents(talentNum);
    // The price depends on talentNum, so its copy in the game manager and the save is renewed
    // whenever load or openNext sets the number.
    savePrice();
}

void TalentStorey::SaveTalentInfo() const {
    SaveStore::get().save(kStoreyKey, talentNum);
    SaveStore::get().save(kTalentsKey, storeyTalentsId);
    GoodsCenterManager::Instance().addAchieveActivity(TaskType::ActiveTalent, talentNum);
}

void TalentStorey::CleanTalentInfo(int storey) {
    SavecfgTalents(storey);
    talentNum = 1;
    SaveStore::get().save(kStoreyKey, talentNum);
}

void TalentStorey::SavecfgTalents(int storey) {
    storeyTalentsId.clear();
    // Table order becomes the order of positions that the page and pick use.
    for (const CfgTalent& row : CfgTalent::rows())
        if (row.tier == storey)
            storeyTalentsId.push_back({.id = row.id});
    SaveStore::get().save(kTalentsKey, storeyTalentsId);
}

const CfgTalentUpgrade* TalentStorey::upgradeRow() const {
    return CfgTalentUpgrade::find(&CfgTalentUpgrade::tier, talentNum);
}

ItemData TalentStorey::price() const {
    const CfgTalentUpgrade* row = upgradeRow();
    // A storey without an upgrade row costs 0 books.
    return ItemData(ItemId::TalentBook, row ? row->consume : 0);
}

void TalentStorey::savePrice() const {
    MyGameMgr::Instance().talentexpend = price().itemCount;
    SaveStore::get().save(KeyType::talentexpend, price().itemCount);
}

Talent TalentStorey::operator[](int position) const {
    // The result carries a copy of the level, so it has to be fetched again after a raise. A
    // position out of range throws.
    const TalentInfo& info = storeyTalentsId.at(position);
    return {CfgTalent::byId(info.id), info.storeynum};
}

bool TalentStorey::isComplete() const {
    // True for an empty storey as well, which is why isEverythingLearned also asks for a size
    // above 0.
    return std::ranges::all_of(std::views::iota(0, size()),
                               [this](int position) { return (*this)[position].isFull(); });
}

bool TalentStorey::isLast() const {
    return !CfgTalent::find(&CfgTalent::tier, talentNum + 1);
}

bool TalentStorey::isEverythingLearned() {
    // Works on an object of its own and avoids load, which would write to the save. With nothing
    // saved, the list stays empty and the answer is false.
    TalentStorey saved;
    saved.talentNum = SaveStore::get().load(kStoreyKey, saved.talentNum);
    saved.storeyTalentsId = SaveStore::get().load(kTalentsKey, saved.storeyTalentsId);
    return saved.size() > 0 && saved.isComplete() && saved.isLast();
}

bool TalentStorey::IsNextLevel() const {
    const CfgLevel* guard = upgradeRow() ? CfgLevel::find(upgradeRow()->levelid) : nullptr;
    if (!guard)
        return false;
    // A won chapter counts whole, though a later run through it may have recorded a lower level.
    if (guard->chapter_id <= MyGameMgr::Instance().presentchapter)
        return true;
    // In chapter 1 the level reached is enough: a guard with level_id 5 is passed at 5 or more. A
    // guard in a later chapter needs the whole chapter.
    return guard->chapter_id == 1 && DataManage::Instance().GetCurChapterLevel(1) >= guard->level_id;
}

void TalentStorey::openNext() {
    // The number goes up first, since both the new talents and the new price are looked up by it.
    SavecfgTalents(++talentNum);
    savePrice();
}

int TalentStorey::pick() const {
    // Needs at least one talent in the storey.
    int position = randomRange(0, size());
    for (int draws = 1; draws < kMostDraws && (*this)[position].isFull(); ++draws)
        position = randomRange(0, size());
    return position;
}

void TalentStorey::UpTalent(int position) {
    if ((*this)[position].isFull())
        return;
    GoodsCenterManager::Instance().AddOrUpdateItem(ItemData(ItemId::TalentBook, -price().itemCount));
    // Raised before grant, which reads the new level and the one below it.
    ++storeyTalentsId[position].storeynum;
    grant((*this)[position]);
}
