// The resets that wait for the server's time. They run once, when it first arrives.

#include "core/log/Debugger.h"
#include "platform/UnityCallJavaMgr.h"
#include "profile/LoadOrCreate.h"
#include "profile/MyGameMgr.h"
#include "profile/records/ShopData.h"

using namespace engine;

namespace {

constexpr int kSecondsPerDay = 24 * 3600;

/// Whether `day` is later than the one saved under the key, whose place it then takes.
bool beginsNewDay(std::string_view key, int day) {
    // A key not yet saved reads as 0, so any positive day counts as new. With 5 saved, 5 and 4
    // give false, while 6 gives true and is saved. A clock turned back therefore brings no second
    // reset.
    if (day <= SaveStore::get().load(key, 0))
        return false;
    SaveStore::get().save(key, day);
    return true;
}

}  // namespace

// Takes seconds, while `fromMilliseconds` wants milliseconds.
DateTime MyGameMgr::TimestampToTime(std::int64_t timestamp) {
    return DateTime::fromMilliseconds(timestamp * 1000);
}

// Outside `unityMode` each call also requests the server's time. The answer comes from the
// `userInfo` held now, and is false if there is none.
bool MyGameMgr::GetISNewUser() {
    if (!unityMode)
        UnityCallJavaMgr::Instance().UpdateServerTime();
    return userInfo && userInfo->new_user;
}

Routine MyGameMgr::WaitGetTime() {
    Debugger::Log("请求服务器时间，挂起协程");
    // Nothing below runs until `isgettime` becomes true; there is no time limit.
    co_await waitUntil([this] { return isgettime; });
    Debugger::Log("获取服务器时间成功");
    InitTimeAction();
}

void MyGameMgr::InitTimeAction() {
    // Lowered so that a later `WaitGetTime` waits for a fresh answer.
    isgettime = false;
    // This comes first because the steps after it read `nowTimespan` and `curTimespan`.
    InitTimestamp();
    InitFirstBuy();
    UpdateAwardTime();
    UpdateShopAddTimes();
    Debugger::Log("本地时间戳-------(long)(DateTime.Now - startTime).TotalSeconds:{}",
                  WallClock::get().local().seconds());
    Debugger::Log("服务器时间戳------nowTimespan: {}", nowTimespan);
    Debugger::Log("服务器时间--------TimestampToTime(nowTimespan): {}", TimestampToTime(nowTimespan).text());
}

void MyGameMgr::InitTimestamp() {
    // The server's value counts only outside `unityMode` and when it is not 0; otherwise the
    // device's local clock is used. The zone offset is added to `nowTimespan` in place, so each
    // call needs a fresh server value.
    const bool isFromServer = !unityMode && nowTimespan != 0;
    nowTimespan = isFromServer ? nowTimespan + kServerZoneSeconds : WallClock::get().local().seconds();
    curTimespan = loadOrCreate(KeyType::curTimespan, nowTimespan);
    Debugger::Log("-----curTimespan---------: {}", TimestampToTime(curTimespan).text());
}

void MyGameMgr::InitFirstBuy() {
    userFirstBuy = SaveStore::get().load(KeyType::userFirstBuy, UserFirstBuy());
    // Measures a span, not a change of date: 86399 seconds after `curTimespan` the record stays,
    // and from 86400 on `InitAllBuys` runs.
    if (nowTimespan - curTimespan >= kSecondsPerDay)
        InitAllBuys();
    SaveStore::get().save(KeyType::userFirstBuy, userFirstBuy);
}

void MyGameMgr::UpdateAwardTime() {
    // Goes by the day of `nowTimespan`, so by the server's day when its time was used.
    if (beginsNewDay(KeyType::awardRefillDay, TimestampToTime(nowTimespan).dateNumber())) {
        Debugger::Log("更新双倍奖励次数");
        awardtime = kDoublesPerDay;
        SaveStore::get().save(KeyType::awardtime, awardtime);
    }
    Debugger::Log("更新后----awardtime: {}", awardtime);
}

void MyGameMgr::UpdateShopAddTimes() {
    Debugger::Log("InitShopAddTimes-------DateTime.Now: {}", WallClock::get().local().text());
    Debugger::Log("InitShopAddTimes-------TimestampToTime(curTimespan): {}", TimestampToTime(curTimespan).text());
    // By the device's day, like the offers' own counters.
    if (beginsNewDay(KeyType::shopResetDay, today()))
        shopTimesInfo = ShopTimesInfo::noneTaken();
    SaveStore::get().save(KeyType::shopTimesInfo, shopTimesInfo);
}
