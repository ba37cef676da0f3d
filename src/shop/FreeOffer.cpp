#include "shop/FreeOffer.h"

#include "config/tables/GeneralTables.h"
#include "engine/storage/SaveStore.h"
#include "profile/ObjectExtension.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

constexpr int kSecondsPerMinute = 60;

ShopData& shopData() {
    return GoodsCenterManager::Instance().shopData;
}

}  // namespace

int FreeOffer::leftToday() const {
    return std::max(0, shopData().looksLeft(counters));
}

int FreeOffer::secondsLeft() const {
    return shopData().cooldownLeft(counters);
}

std::string FreeOffer::allowanceText() const {
    return fmt::format("{}/{}", leftToday(), CfgCommon::whole(counters.dailyLimit));
}

std::string FreeOffer::countdownText() const {
    const int seconds = secondsLeft();
    if (seconds <= 0)
        return "";
    return fmt::format("{:02}:{}s", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

void FreeOffer::take() const {
    shopData().addLook(counters);
    ShopTimesInfo& growth = MyGameMgr::Instance().shopTimesInfo;
    ++(growth.*counters.addTimes);
    SaveStore::get().save(KeyType::shopTimesInfo, growth);
}

void offerForVideo(Component& panel, BuyType bought, std::function<void()> grant) {
    const auto reward = [grant = std::move(grant)] {
        grant();
        ObjectExtension::UpdateTask_Achieve_AdCount();
    };
    offerVideo(panel, {.report = MyGameMgr::buyReport(bought), .onReward = reward});
}
