/*
 * Works out idle loot from the chapter's reward rows and turns it into bag items. Amounts are
 * combined through Saturated, so that large ones stop at the top of an int.
 */
#include "shop/idle/IdleLoot.h"

#include "config/Saturated.h"
#include "config/tables/RewardTables.h"
#include "core/log/Debugger.h"
#include "profile/Decimals.h"
#include "profile/MyGameMgr.h"

IdleLoot IdleLoot::yieldOf(int units) {
    const MyGameMgr& game = MyGameMgr::Instance();
    const int chapter = std::max(game.presentchapter, 1);
    const double bonus = 1 + Decimals::asWritten(game.talentUpItem.uponhook);
    // Rounds after multiplying by the units: bonus 1.5, product 7 and 3 units make 31.5, hence 31.
    const auto raised = [&](int product) { return Saturated::truncated(Decimals::cleaned(bonus * product * units)); };

    IdleLoot loot;
    for (const CfgOfflineReward& row : CfgOfflineReward::rows()) {
        if (row.chapter != chapter)
            continue;
        Debugger::Log("coin: {}", raised(row.coin_product));
        // Rows of the same chapter add up; a chapter without rows yields nothing.
        loot += {raised(row.coin_product), raised(row.scroll_product), raised(row.book_product)};
    }
    return loot;
}

std::vector<ItemData> IdleLoot::items() const {
    std::vector<ItemData> kinds;
    for (const int scroll : ItemId::kScrolls)
        kinds.emplace_back(scroll, scrollnum);
    kinds.emplace_back(ItemId::TalentBook, booknum);
    kinds.emplace_back(ItemId::Gold, coinnum);
    // Empty loot therefore gives an empty list.
    std::erase_if(kinds, [](const ItemData& kind) { return kind.itemCount == 0; });
    return kinds;
}

IdleLoot& IdleLoot::operator+=(const IdleLoot& more) {
    coinnum = Saturated::sum(coinnum, more.coinnum);
    scrollnum = Saturated::sum(scrollnum, more.scrollnum);
    booknum = Saturated::sum(booknum, more.booknum);
    return *this;
}
