#include "profile/records/ShopData.h"

#include <algorithm>

#include "config/Saturated.h"
#include "config/tables/GeneralTables.h"
#include "core/Util.h"
#include "engine/time/WallClock.h"
#include "profile/MyGameMgr.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

const ShopData::Offer ShopData::kGold = {CommonId::Look_GOLD_AD_TIMES, &ShopData::goldLookCount,
                                         &ShopData::goldLookTime, &ShopTimesInfo::moneyaddtimes};
const ShopData::Offer ShopData::kDiamonds = {CommonId::Look_DIAMOND_AD_TIMES, &ShopData::diamonLookCount,
                                             &ShopData::diamonLookTime, &ShopTimesInfo::diamondaddtimes};
// It has no limit of its own.
const ShopData::Offer ShopData::kEquipBox = {CommonId::Look_DIAMOND_AD_TIMES, &ShopData::equipLookCount,
                                             &ShopData::equipLookTime, &ShopTimesInfo::equipaddtimes};

void ShopData::addLook(const Offer& offer) {
    ++(this->*offer.lookCount);
    this->*offer.lookTime = Util::GetTimeStampSec();
    GoodsCenterManager::Instance().SaveData();
}

int ShopData::looksLeft(const Offer& offer) const {
    return CfgCommon::whole(offer.dailyLimit) - this->*offer.lookCount;
}

int ShopData::cooldownGrowth(const Offer& offer) {
    return Saturated::product(std::max(0, MyGameMgr::Instance().shopTimesInfo.*offer.addTimes),
                              CfgCommon::whole(CommonId::addtimes));
}

int ShopData::cooldownLeft(const Offer& offer) const {
    const int grown = Saturated::sum(CfgCommon::whole(CommonId::Look_AD_CD_ID), cooldownGrowth(offer));
    // A look in the future, after the clock was set back, leaves more than the longest wait.
    const std::int64_t waited = std::int64_t{Util::GetTimeStampSec()} - this->*offer.lookTime;
    return Saturated::clamped(std::min(grown, CfgCommon::whole(CommonId::AdTimeUp)) - waited);
}

bool ShopData::isInBaseCooldown(const Offer& offer) const {
    return Util::GetTimeStampSec() - this->*offer.lookTime < CfgCommon::whole(CommonId::Look_AD_CD_ID);
}

void ShopData::initData() {
    resetInfo();
    openShopTime = today();
    GoodsCenterManager::Instance().SaveData();
}

void ShopData::describe(Fields& fields) {
    fields("openShopTime", openShopTime)("bookLookCount", bookLookCount);
    fields("goldLookTime", goldLookTime)("goldLookCount", goldLookCount);
    fields("diamonLookTime", diamonLookTime)("diamonLookCount", diamonLookCount);
    fields("equipLookTime", equipLookTime)("equipLookCount", equipLookCount);
    fields("openEquipTotleCount", openEquipTotleCount);
}

void PowreData::describe(Fields& fields) {
    fields("lookPowerTime", lookPowerTime)("lookPowerCount", lookPowerCount)("recoveryPowerTime", recoveryPowerTime);
}

bool SevenDaySignData::isCanSign() const {
    return today() > SignTime;
}

SignInState SevenDaySignData::state() const {
    const std::int64_t serverTime = MyGameMgr::Instance().nowTimespan;
    const int serverDay = serverTime != 0 ? MyGameMgr::TimestampToTime(serverTime).dateNumber() : today();
    if (SignTime == serverDay || SignTime == today())
        return SignInState::SignedToday;
    return isCanSign() && serverDay > SignTime ? SignInState::Open : SignInState::ClockSetBack;
}

int today() {
    return WallClock::get().local().dateNumber();
}
