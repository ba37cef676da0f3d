/*
 * Works out what completed quests and achievements pay, and hands it over in one go. Both
 * claim-all functions walk the saved records, mark each complete one as received through the goods
 * manager, and add up the amounts with a saturating sum. The totals then pass through currencies
 * to pay, so a whole batch gives one popup and one event.
 */
#include "shop/tasks/TaskRewards.h"

#include "config/Saturated.h"
#include "core/events/EventMgr.h"
#include "profile/ObjectExtension.h"
#include "profile/goods/GoodsCenterManager.h"

namespace TaskRewards {

namespace {

std::vector<ItemData> currencies(int gold, int diamonds) {
    std::vector rewards = {ItemData(ItemId::Gold, gold), ItemData(ItemId::Diamond, diamonds)};
    // Zero amounts go, so 0 gold and 5 diamonds leave one reward. When both are zero the list is
    // empty, and pay shows and announces nothing.
    std::erase_if(rewards, [](const ItemData& reward) { return reward.itemCount <= 0; });
    return rewards;
}

}  // namespace

ItemData of(const CfgAchieve& achievement) {
    return achievement.coinreward > 0 ? ItemData(ItemId::Gold, achievement.coinreward)
                                      : ItemData(ItemId::Diamond, achievement.yureward);
}

void pay(const std::vector<ItemData>& rewards, EventTypes announcement, bool iscoinsound) {
    if (rewards.empty())
        return;
    for (const ItemData& reward : rewards)
        ObjectExtension::addItemResource(reward);
    ObjectExtension::showGetItems(rewards, iscoinsound);
    EventMgr::DispatchEvent(announcement);
}

void claimAllQuests() {
    GoodsCenterManager& goods = GoodsCenterManager::Instance();
    int gold = 0;
    for (const TaskActivity& record : goods.taskData.taskActivities)
        if (record.isComplete && goods.receiveTaskReward(record.id))
            gold = Saturated::sum(gold, record.coinreward);
    pay(currencies(gold, 0), EventTypes::ReceiveTaskRewardSuccess);
}

void claimAllAchievements() {
    GoodsCenterManager& goods = GoodsCenterManager::Instance();
    int gold = 0, diamonds = 0;
    for (const AchieveActivity& record : goods.achieveData.achieveActivities) {
        if (!record.isComplete || !goods.receiveAchieveReward(record.id))
            continue;
        // A saved record may outlive its row.
        const CfgAchieve* row = CfgAchieve::find(record.id);
        // The table row chooses the currency, but the record gives the amount: with 100 gold in
        // the row and 80 in the record, 80 is added. Without a row the record decides both.
        if ((row ? row->coinreward : record.coinreward) > 0)
            gold = Saturated::sum(gold, record.coinreward);
        else
            diamonds = Saturated::sum(diamonds, record.yureward);
    }
    pay(currencies(gold, diamonds), EventTypes::ReceiveAchieveRewardSuccess);
}

}  // namespace TaskRewards
