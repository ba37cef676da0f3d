#include "shop/FreeOffer.h"

#include "config/tables/GeneralTables.h"
#include "core/Util.h"
#include "engine/storage/SaveStore.h"
#include "profile/ObjectExtension.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

constexpr int kSecondsPerMinute = 60;

ShopData& counters() {
    return GoodsCenterManager::Instance().shopData;
}

ShopTimesInfo& growth() {
    return MyGameMgr::Instance().shopTimesInfo;
}

}  // namespace

int FreeOffer::leftToday() const {
    return std::max(0, CfgCommon::whole(dailyLimit) - counters().*lookCount);
}

int FreeOffer::secondsLeft() const {
    return ShopData::cooldownLeft(counters().*lookTime, growth().*addTimes);
}

std::string FreeOffer::allowanceText() const {
    return fmt::format("{}/{}", leftToday(), CfgCommon::whole(dailyLimit));
}

std::string FreeOffer::countdownText() const {
    const int seconds = secondsLeft();
    if (seconds <= 0)
        return "";
    return fmt::format("{:02}:{}s", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

void FreeOffer::take() const {
    ++(counters().*lookCount);
    counters().*lookTime = Util::GetTimeStampSec();
    GoodsCenterManager::Instance().SaveData();
    ++(growth().*addTimes);
    SaveStore::get().save(KeyType::shopTimesInfo, growth());
}

void offerForVideo(Component& panel, BuyType bought, std::function<void()> grant) {
    const auto reward = [grant = std::move(grant)] {
        grant();
        ObjectExtension::UpdateTask_Achieve_AdCount();
    };
    offerVideo(panel, {.report = MyGameMgr::buyReport(bought), .onReward = reward});
}
