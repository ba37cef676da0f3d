/*
 * Changes the player's currencies, energy, items, equipment and characters on behalf of the
 * panels. Gold, diamonds and energy live in `userItemInfo` and pass through one step that clamps
 * and saves them, after which the top bar is told the new figure. Other items and equipment are
 * handed to the goods manager. A purchase calls `isWorthPaying` before it takes payment, so that a
 * missing table row throws while nothing has been spent. The energy functions also share the clock
 * of regeneration, which is kept with the goods.
 */
#include "profile/ObjectExtension.h"

#include "config/Saturated.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/GeneralTables.h"
#include "core/Util.h"
#include "core/events/EventMgr.h"
#include "core/log/Debugger.h"
#include "profile/DamageManager.h"
#include "profile/Shorthands.h"

namespace ObjectExtension {

namespace {

// Stands for the figures that an event leaves alone. Balances are kept at 0 or more, so it cannot
// be mistaken for one.
constexpr int kUnchanged = -1;
constexpr const char* kNothingToGive = "暂无奖励";

UserItemInfo& purse() {
    return game().userItemInfo;
}

/// Changes a balance within 0 and `most`, saves it, and gives its new value.
int change(int& balance, std::int64_t count, int most = std::numeric_limits<int>::max()) {
    // The sum is made in 64 bits, so a large grant cannot overflow before it is clamped. A balance
    // of 50 changed by -80 becomes 0.
    balance = Saturated::clamped(balance + count, 0, most);
    game().SaveUser();
    return balance;
}

void tellTopBar(int gold, int diamonds, int energy) {
    EventMgr::DispatchEvent(EventTypes::UpdateTopInfo, gold, diamonds, energy);
}

void restartRegeneration() {
    goods().powreData.recoveryPowerTime = Util::GetTimeStampSec();
    goods().SaveData();
}

}  // namespace

void addItemResource(const ItemData& item) {
    // Gold and diamonds return early and never become stacks in the bag.
    if (item.itemId == ItemId::Gold)
        return tellTopBar(change(purse().usermoney, item.itemCount), kUnchanged, kUnchanged);
    if (item.itemId == ItemId::Diamond)
        return tellTopBar(kUnchanged, change(purse().userjewel, item.itemCount), kUnchanged);
    goods().AddOrUpdateItem(item);
    if (item.itemId == ItemId::TalentBook)
        EventMgr::DispatchEvent(EventTypes::UpdataTalentRedPoint);
}

void deleteItemResource(int itemId, int itemCount) {
    // 5 and -5 both take 5 away.
    addItemResource(itemId, -std::abs(itemCount));
}

// The rows are not used: `byId` is called because it throws when one is missing. `ItemType::Null`
// has no table to check.
void requireRows(const std::vector<ItemData>& items) {
    for (const ItemData& item : items) {
        switch (item.itemType) {
            case ItemType::Item: CfgItems::byId(item.itemId); break;
            case ItemType::Role: CfgCharacters::byId(item.itemId); break;
            case ItemType::Equip: CfgEquipments::byId(item.itemId); break;
            case ItemType::Null: break;
        }
    }
}

bool isWorthPaying(const std::vector<ItemData>& goods) {
    // Checked before the counts, so a missing row throws even if its item has a count of 0.
    requireRows(goods);
    if (std::ranges::any_of(goods, [](const ItemData& item) { return item.itemCount > 0; }))
        return true;
    game().ShowWhiteHint(kNothingToGive);
    return false;
}

void addRole(const RoleData& role) {
    // The manager knows roles by the `show_model` of their row, not by their id.
    game().AddRole(CfgCharacters::byId(role.itemId).show_model);
}

void addEquip(const EquipData& piece) {
    goods().AddOrUpdateEquip(piece);
}

void addEquips(const std::vector<EquipData>& pieces) {
    goods().AddOrUpdateEquip(pieces);
}

std::vector<EquipData> addEquipsToEquidData(const std::vector<const CfgEquipments*>& rows) {
    std::vector<EquipData> pieces;
    pieces.reserve(rows.size());
    for (const CfgEquipments* row : rows)
        pieces.emplace_back(row->id);
    return pieces;
}

bool isItemEnough(int itemId, int count) {
    return goods().isItemEnough(itemId, count);
}

void addOrSubPower(int count) {
    // The bar must be tested before the energy is taken: afterwards it would no longer be full,
    // and the clock would not restart. Below a full bar the clock is already running and is left
    // alone.
    if (count < 0 && isPowerFull())
        restartRegeneration();
    // With a cap of 20, adding 5 to 18 gives 20.
    tellTopBar(kUnchanged, kUnchanged, change(purse().userpower, count, CfgCommon::whole(CommonId::PowerLimit)));
}

void SubPowerForUpdateTime() {
    // Grants no energy itself. The clock is set to now, not moved on by whole periods: with a
    // period of 300 s and 700 s elapsed, the odd 100 s are dropped.
    const int elapsed = Util::GetTimeStampSec() - goods().powreData.recoveryPowerTime;
    if (elapsed >= CfgCommon::whole(CommonId::PowerPerRecoveryTime))
        restartRegeneration();
}

bool isPowerFull() {
    return isPowerEnough(CfgCommon::whole(CommonId::PowerLimit));
}

bool isPowerEnough(int count) {
    return purse().userpower >= count;
}

float getFightPower() {
    return float(DamageManager::getFightPower());
}

void UpdateTask_Achieve_AdCount() {
    goods().countDeed(TaskType::LookAD);
}

void noticeClientBackTime() {
    Debugger::LogWarning("客户端本地时间被回调了");
}

}  // namespace ObjectExtension
