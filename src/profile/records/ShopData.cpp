#include "profile/records/ShopData.h"

#include <algorithm>

#include "config/tables/GeneralTables.h"
#include "core/Util.h"
#include "engine/time/WallClock.h"
#include "profile/MyGameMgr.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

void countLook(int& lookCount, int& lookTime) {
    ++lookCount;
    lookTime = Util::GetTimeStampSec();
    GoodsCenterManager::Instance().SaveData();
}

}  // namespace

void ShopData::addGoldFreeLookCount() {
    countLook(goldLookCount, goldLookTime);
}

void ShopData::addDiamondFreeLookCount() {
    countLook(diamonLookCount, diamonLookTime);
}

int ShopData::getRemainFreeGoldCount() const {
    return CfgCommon::whole(CommonId::Look_GOLD_AD_TIMES) - goldLookCount;
}

int ShopData::getRemainFreeDiamondCount() const {
    return CfgCommon::whole(CommonId::Look_DIAMOND_AD_TIMES) - diamonLookCount;
}

int ShopData::getGoldFreeCD() const {
    return cooldownLeft(goldLookTime, MyGameMgr::Instance().shopTimesInfo.moneyaddtimes);
}

int ShopData::getDiamondFreeCD() const {
    return cooldownLeft(diamonLookTime, MyGameMgr::Instance().shopTimesInfo.diamondaddtimes);
}

int ShopData::cooldownLeft(int lookTime, int addTimes) {
    const int growth = std::max(0, addTimes) * CfgCommon::whole(CommonId::addtimes);
    const int cooldown =
        std::min(CfgCommon::whole(CommonId::Look_AD_CD_ID) + growth, CfgCommon::whole(CommonId::AdTimeUp));
    return lookTime - Util::GetTimeStampSec() + cooldown;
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
