/*
 * Holds the player's bag, which is read from the store at construction and saved whole after
 * changes. Equipment that the tables do not know is kept apart from the live list, but is put back
 * into what is saved. `savedOnce` groups several changes and holds their saves back until the
 * outermost group ends. Gold and diamonds are not stacks here: their counts are read from
 * `MyGameMgr`.
 */
#include "profile/goods/GoodsCenterManager.h"

#include <algorithm>
#include <limits>

#include "config/Saturated.h"
#include "config/tables/GeneralTables.h"
#include "core/ClintStatus.h"
#include "core/log/Debugger.h"
#include "engine/base/Log.h"
#include "engine/storage/SaveStore.h"
#include "profile/MyGameMgr.h"

using namespace engine;

namespace {

constexpr std::string_view kCountUnits = "KMG";
constexpr int kCountUnitStep = 1000;
constexpr int kShortestAbbreviated = 10000;

// A piece counts as known only if its own row and the row of every extra attribute exist.
bool hasItsRows(const EquipData& piece) {
    return CfgEquipments::find(piece.itemId) &&
           std::ranges::all_of(piece.extraAttrIDs, [](int id) { return CfgEquipmentAddition::find(id) != nullptr; });
}

}  // namespace

GoodsCenterManager::GoodsCenterManager() : SavedGoods(SaveStore::get().load(GoodsCacheKey, SavedGoods())) {
    lastTime = std::max(0, lastTime);
    // Runs before the save below and before other code sees the bag, so `equips` starts with known
    // pieces only.
    setUnknownEquipsAside();
    if (!SaveStore::get().contains(GoodsCacheKey))
        SaveData();
}

void GoodsCenterManager::setUnknownEquipsAside() {
    // Known pieces move to the front in their old order, and the rest form the returned tail. The
    // tail is copied out before it is erased.
    const auto unknown = std::ranges::stable_partition(equips, hasItsRows);
    unknownEquips.assign(unknown.begin(), unknown.end());
    equips.erase(unknown.begin(), unknown.end());
    for (const EquipData& piece : unknownEquips)
        Log::warning("the saved piece {} of equipment {} is not in the tables, and is left out", piece.guid,
                     piece.itemId);
}

void GoodsCenterManager::load() {
    initCheckOverDay();
    ClintStatus::Instance().startTimer();
}

void GoodsCenterManager::SaveData() {
    // Inside `savedOnce` the save is skipped, as one follows at the end.
    if (savesLater)
        return;
    if (unknownEquips.empty())
        return SaveStore::get().save<SavedGoods>(GoodsCacheKey, *this);
    // The pieces set aside are added to a copy, so they stay in the save without appearing in the
    // live bag.
    SavedGoods everything = *this;
    everything.equips.insert(everything.equips.end(), unknownEquips.begin(), unknownEquips.end());
    SaveStore::get().save(GoodsCacheKey, everything);
}

void GoodsCenterManager::savedOnce(const std::function<void()>& operations) {
    // The former state of the flag is remembered, so in nested calls the inner `finish` leaves it
    // raised and its `SaveData` does nothing. Only the outermost one writes.
    const auto finish = [this, wasNested = std::exchange(savesLater, true)] {
        savesLater = wasNested;
        SaveData();
    };
    try {
        operations();
    } catch (...) {
        // Changes made before the exception stay in the bag, so they are saved too before it goes
        // on.
        finish();
        throw;
    }
    finish();
}

void GoodsCenterManager::AddOrUpdateItem(const ItemData& change) {
    if (change.itemId <= 0)
        return Debugger::Log("GoodsCenterManager AddOrUpdateItem 添加的物品ID={} 非法", change.itemId);
    if (change.itemType != ItemType::Item)
        return Debugger::Log("GoodsCenterManager AddOrUpdateItem 添加的类型ItemType={} 非法", nameOf(change.itemType));
    // Only additions are checked: a stack whose row has gone from the table can still be reduced.
    if (change.itemCount > 0)
        CfgItems::byId(change.itemId);  // an id that no table has never reaches the save

    const auto stack = std::ranges::find(items, change.itemId, &ItemData::itemId);
    if (stack != items.end()) {
        // A stack of 3 changed by -5 comes to -2 and is erased, so no stack is left at 0 or below.
        stack->itemCount = Saturated::sum(stack->itemCount, change.itemCount);
        if (stack->itemCount <= 0)
            items.erase(stack);
    } else if (change.itemCount > 0) {
        items.push_back(change);
    } else {
        Debugger::Log("GoodsCenterManager AddOrUpdateItem 操作非法 itemId={} itemCount={}", change.itemId,
                      change.itemCount);
    }
    SaveData();
}

bool GoodsCenterManager::RemoveItem(int itemId) {
    // With nothing removed, nothing is saved.
    if (!std::erase_if(items, [&](const ItemData& stack) { return stack.itemId == itemId; }))
        return false;
    SaveData();
    return true;
}

std::optional<ItemData> GoodsCenterManager::GetItem(int itemId) const {
    const auto stack = std::ranges::find(items, itemId, &ItemData::itemId);
    return stack == items.end() ? std::nullopt : std::optional(*stack);
}

int GoodsCenterManager::countOf(int itemId) const {
    if (itemId == ItemId::Gold)
        return MyGameMgr::Instance().userItemInfo.usermoney;
    if (itemId == ItemId::Diamond)
        return MyGameMgr::Instance().userItemInfo.userjewel;
    // An item without a stack counts as 0.
    return GetItem(itemId).value_or(ItemData(itemId, 0)).itemCount;
}

bool GoodsCenterManager::isItemEnough(int itemId, int count) const {
    const bool isCurrency = itemId == ItemId::Gold || itemId == ItemId::Diamond;
    // An item that is not in the bag is never enough, even for a count of 0, while a currency at 0
    // does satisfy a count of 0.
    return (isCurrency || ExistsItem(itemId)) && countOf(itemId) >= count;
}

std::string GoodsCenterManager::ItemConvert(int count) {
    if (count >= kShortestAbbreviated) {
        Debugger::Log("itemcount: {}", count);
        Debugger::Log("num: {}", count / kCountUnitStep);
    }
    std::string_view unit;
    // Each round cuts off three digits without rounding: 9999 stays, 12345 becomes 12K, and
    // 10000000 passes through 10000 to become 10M. Even the largest `int` ends as 2147M.
    for (std::size_t i = 0; count >= kShortestAbbreviated; ++i) {
        count /= kCountUnitStep;
        unit = kCountUnits.substr(i, 1);
    }
    return fmt::format("{}{}", count, unit);
}

int GoodsCenterManager::ItemConvert_2(std::string_view text) {
    std::int64_t scale = 1;
    // Reads a last letter K, M or G as a factor: M is at index 1, so the loop runs twice and gives
    // 1000000. Digits cut off by `ItemConvert` do not come back: 12K gives 12000.
    if (const auto unit = text.empty() ? text.npos : kCountUnits.find(text.back()); unit != text.npos) {
        text.remove_suffix(1);
        for (std::size_t i = 0; i <= unit; ++i)
            scale *= kCountUnitStep;
    }
    // Text that is no number gives 0. The product is made in 64 bits and then clamped, as 3G would
    // be 3000000000, more than an `int` holds.
    return Saturated::clamped(parseNumber<int>(text).value_or(0) * scale);
}
