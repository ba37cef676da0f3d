#include "shop/idle/IdleLoot.h"

#include "config/tables/RewardTables.h"
#include "core/log/Debugger.h"
#include "profile/MyGameMgr.h"

IdleLoot IdleLoot::yieldOf(int units) {
    const MyGameMgr& game = MyGameMgr::Instance();
    const int chapter = std::max(game.presentchapter, 1);
    const auto raised = [&](int product) { return (1 + game.talentUpItem.uponhook) * float(product * units); };

    IdleLoot loot;
    for (const CfgOfflineReward& row : CfgOfflineReward::rows()) {
        if (row.chapter != chapter)
            continue;
        Debugger::Log("coin: {}", raised(row.coin_product));
        loot += {int(raised(row.coin_product)), int(raised(row.scroll_product)), int(raised(row.book_product))};
    }
    return loot;
}

std::vector<ItemData> IdleLoot::items() const {
    std::vector<ItemData> kinds;
    for (const int scroll : ItemId::kScrolls)
        kinds.emplace_back(scroll, scrollnum);
    kinds.emplace_back(ItemId::TalentBook, booknum);
    kinds.emplace_back(ItemId::Gold, coinnum);
    std::erase_if(kinds, [](const ItemData& kind) { return kind.itemCount == 0; });
    return kinds;
}

IdleLoot& IdleLoot::operator+=(const IdleLoot& more) {
    coinnum += more.coinnum;
    scrollnum += more.scrollnum;
    booknum += more.booknum;
    return *this;
}
