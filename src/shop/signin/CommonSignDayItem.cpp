/*
 * Draws one day's cell: the reward's picture with its name or converted count, and the marks for
 * its place in the week.
 */
#include "shop/signin/CommonSignDayItem.h"

#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

void CommonSignDayItem::describe(Fields& fields) {
    fields("itemBgOtherDay", itemBgOtherDay)("itemBgCurrentDay", itemBgCurrentDay);
    fields("signItem", signItem)("number", number)("getMask", getMask)("getImg", getImg);
}

void CommonSignDayItem::showItemInfo(const ItemData& reward) {
    const std::string caption = reward.properName().value_or(GoodsCenterManager::ItemConvert(reward.itemCount));
    number->setText(fmt::format("<color=#ffffff>{}</color>", caption));
    signItem->showItemInfo(reward);
}

// With `claimedDays` 3, days 1 to 3 are covered, day 4 gets the current ground and days 5 to 7
// stay plain. With 7, no day is next.
void CommonSignDayItem::setSignStatue(int claimedDays, int day) {
    const bool isNext = day == claimedDays + 1;
    itemBgCurrentDay->setActive(isNext);
    itemBgOtherDay->setActive(!isNext);
    getMask->setActive(day <= claimedDays);
    getImg->setActive(day <= claimedDays);
}
