/*
 * Rolls what a killed monster leaves behind and books it into the totals of the run. `EnemyDrop`
 * looks up the chapter's row once and hands it to the four rolls, which return this kill's share
 * and add the same amount to the public totals. Equipment is held back by two further counters:
 * one for the run, kept here, and one for each listed chapter, kept and saved through
 * `LevelManger`. `InitAward` has to run before a new fight, or the old totals and the old run
 * counter carry over.
 */
#include "level/drops/LevelAwardDown.h"

#include "config/Saturated.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/LevelTables.h"
#include "core/log/Debugger.h"
#include "level/LevelManger.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

constexpr int kPercent = 100;

/// 0 for a kind of monster that the list has no entry for.
template <class Number>
Number forKind(const std::vector<Number>& byKind, int index) {
    return index >= 0 && index < std::ssize(byKind) ? byKind[size_t(index)] : 0;
}

bool rolls(Drops kind, const CfgLevelReward& row, int index) {
    // The upper bound is exclusive, so the draw is 0 to 99. A chance of 30 wins on 0 to 29, 0
    // never wins and 100 always does.
    return randomRange(0, kPercent) < LevelAwardDown::Chance(kind, index, row.chapter_id);
}

/// Takes one piece from what the chapter may drop in the profile's lifetime. A chapter without an entry has no limit.
bool spendAllowance(int chapter) {
    LevelManger& level = *LevelManger::instance;
    const auto entry = std::ranges::find(level.equipMentInfos, chapter, &EquipMentInfo::chapter);
    if (entry == level.equipMentInfos.end())
        return true;
    if (entry->times <= 0)
        return false;
    // The count is saved with every piece taken, so it must be called only for a drop that has
    // otherwise been decided.
    --entry->times;
    level.SaveEquiptimes();
    return true;
}

}  // namespace

void ScrollList::add(int itemId, int count) {
    // Nothing is listed for a count of zero or less, so every entry holds at least one scroll.
    if (count <= 0)
        return;
    const CfgItems& item = CfgItems::byId(itemId);  // loot that no table has would be lost at the settlement
    if (const auto kind = std::ranges::find(kinds, itemId, &Entry::itemId); kind != kinds.end())
        kind->count = Saturated::sum(kind->count, count);
    else
        kinds.push_back({itemId, item.icon, count});
}

int ScrollList::total() const {
    int sum = 0;
    for (const Entry& kind : kinds)
        sum = Saturated::sum(sum, kind.count);
    return sum;
}

void LevelAwardDown::InitAward() {
    *this = {};
}

int LevelAwardDown::Chance(Drops kind, int index, int chapter) {
    // The value of `Drops` is the index here, so the columns must stay in the order of the enum.
    static constexpr std::array kColumns = {&CfgLevelReward::equip_chance, &CfgLevelReward::coin_chance,
                                            &CfgLevelReward::scroll_chance, &CfgLevelReward::book_chance};
    const CfgLevelReward* row = CfgLevelReward::find(&CfgLevelReward::chapter_id, chapter);
    // The table holds fractions: 0.125 becomes 12.5 and is cut to 12, so anything below one
    // percent counts as 0.
    return row ? Saturated::truncated(kPercent * forKind(row->*kColumns[size_t(kind)], index)) : 0;
}

KillLoot LevelAwardDown::EnemyDrop(int chapter, int index) {
    const CfgLevelReward* row = CfgLevelReward::find(&CfgLevelReward::chapter_id, chapter);
    if (!row)
        return {};
    // A braced list is evaluated from left to right, so the random draws come in this order for
    // each kill.
    return {RandomEquipDrop(*row, index), MoneyDrop(*row, index), ScrollDrop(*row, index), BookDrop(*row, index)};
}

const CfgEquipments* LevelAwardDown::RandomEquipDrop(const CfgLevelReward& row, int index) {
    // The limit is taken from the row of the run's first kill and then only counts down.
    if (equipmaxdrop == kNotRead)
        equipmaxdrop = row.equipment_times;
    // The order matters: `spendAllowance` changes and saves its counter, so it may be asked only
    // after the roll has won and the run still has pieces left.
    if (!rolls(Drops::equip, row, index) || equipmaxdrop <= 0 || !spendAllowance(row.chapter_id))
        return nullptr;
    --equipmaxdrop;
    const auto drawn = GoodsCenterManager::Instance().grenRandomEquipCfg(row.equipment_drop, 1, 0, false);
    return drawn.empty() ? nullptr : equipDatas.emplace_back(drawn.front());
}

int LevelAwardDown::MoneyDrop(const CfgLevelReward& row, int index) {
    const float bonus = GoodsCenterManager::Instance().getWearEquipAdjunction().coindown;
    Debugger::Log("chancenum: {}", Chance(Drops::coin, index, row.chapter_id));
    Debugger::Log("equipAdjunction.coindown: {}", bonus);
    if (!rolls(Drops::coin, row, index))
        return 0;
    // The bonus is a fraction on top of the table's amount: 0.5 on 25 coins gives 37.5, booked as
    // 37.
    const float coins = (1 + bonus) * float(forKind(row.cion_drop, index));
    const int whole = Saturated::truncated(coins);
    Debugger::Log("moneys: {}  (int)moneys: {}", coins, whole);
    moneycount = Saturated::sum(moneycount, whole);
    return whole;
}

ScrollList LevelAwardDown::ScrollDrop(const CfgLevelReward& row, int index) {
    ScrollList dropped;
    // One roll decides about the whole batch; after that each scroll draws its own kind, so a
    // batch can be mixed.
    const int count = rolls(Drops::scroll, row, index) ? forKind(row.scroll_drop, index) : 0;
    for (int i = 0; i < count; ++i) {
        // The `+ 1` lets the exclusive bound include `RingScroll`. The draw relies on the ids
        // between the two being consecutive scrolls.
        const int itemId = randomRange(ItemId::WeaponScroll, ItemId::RingScroll + 1);
        dropped.add(itemId, 1);
        scrolllist.add(itemId, 1);
    }
    return dropped;
}

int LevelAwardDown::BookDrop(const CfgLevelReward& row, int index) {
    if (!rolls(Drops::book, row, index))
        return 0;
    const int count = forKind(row.book_drop, index);
    Debugger::Log("item.book_drop[chance]----999999: {}", count);
    bookcount = Saturated::sum(bookcount, count);
    return count;
}
