/*
 * Shows the next unclaimed chapter award and pays it out on a press. The saved awardid is the only
 * record of progress: it picks the table row, and claiming moves it on by one. Each claim ends by
 * drawing the page element again, so the next award appears at once, shaking if it is already
 * earned.
 */
#include "hub/home/ChapterAward.h"

#include "core/NumToChinese.h"
#include "core/audio/SoundManage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "profile/LoadOrCreate.h"
#include "profile/MyGameMgr.h"
#include "profile/ObjectExtension.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

constexpr float kShakeDegrees = 10, kSwingSeconds = 0.15f, kSecondsBetweenShakes = 2;

}  // namespace

// Connects the button, so it is meant to run once. The saved id has to be loaded before the first
// drawing; a new player starts at award 1.
void ChapterAward::Init() {
    awardid = loadOrCreate(awardidstr, 1);
    node().at<Button>("AwardGetBtn").clicked.connect(this, &ChapterAward::Onaward);
    UpdateAwardShow();
}

bool ChapterAward::isEarned(const CfgChapterReward& award) {
    return MyGameMgr::Instance().GetMaxLevel(award.chapter) >= award.level;
}

void ChapterAward::UpdateAwardShow() {
    const CfgChapterReward* award = CfgChapterReward::find(awardid);
    // False as well when no row is left, which greys the button and keeps the icon still. In the
    // text below it prints as 0 or 1.
    const bool isgetaward = award && isEarned(*award);
    node()
        .at<Text>("AwardText")
        .setText(award ? fmt::format("通过第{}章第{}关领取\n({:d}/1)", NumToChinese::ConvertNum(award->chapter),
                                     award->level, isgetaward)
                       : "已领取所有奖励");
    node().at("AwardGetBtn/disableImg").setActive(!isgetaward);  // only looks it: a press is still answered
    AwardIconMove(isgetaward);
}

void ChapterAward::Onaward() {
    SoundManage::PlayButtonSound();
    const CfgChapterReward* award = CfgChapterReward::find(awardid);
    // Needed although the button looks disabled, because presses still arrive. It also covers the
    // state in which all awards are claimed.
    if (!award || !isEarned(*award))
        return MyGameMgr::Instance().ShowBlackHint("未达成领取条件");
    const std::vector<ItemData> received = rewardsOf(*award);
    ObjectExtension::requireRows(received);
    // The new id is saved before the items are added, so an interruption between the two can't let
    // the same award be claimed twice.
    SaveStore::get().save(awardidstr, ++awardid);
    for (const ItemData& item : received)
        ObjectExtension::addItemResource(item);
    ObjectExtension::showGetItems(received, true);
    UpdateAwardShow();
}

// Pieces and item are each a pair of id and count: {101, 5} pays five of item 101. A Null id or a
// zero amount is left out, so the list may be shorter than four entries.
std::vector<ItemData> ChapterAward::rewardsOf(const CfgChapterReward& award) {
    std::vector<ItemData> received;
    constexpr std::size_t kId = 0, kCount = 1;
    for (const auto& [column, idAndCount] : {std::pair("characterpiece", &award.characterpiece), {"item", &award.item}})
        if (const int id = award.element(column, *idAndCount, kId); id != ItemId::Null)
            received.emplace_back(id, award.element(column, *idAndCount, kCount));
    if (award.coin != 0)
        received.emplace_back(ItemId::Gold, award.coin);
    if (award.diamond != 0)
        received.emplace_back(ItemId::Diamond, award.diamond);
    return received;
}

void ChapterAward::AwardIconMove(bool ismove) {
    Node& icon = node().at("AwardIcon");
    // Kill first, then straighten: a shake stopped halfway would otherwise leave the icon tilted,
    // and two endless sequences would pull at it.
    shaking.kill();
    icon.setLocalEuler(kZero);
    icon.at("Main_01").setActive(ismove);
    if (!ismove)
        return;
    shaking = sequence()
                  .then(icon.rotateLocalTo({0, 0, kShakeDegrees}, kSwingSeconds))
                  .then(icon.rotateLocalTo({0, 0, -kShakeDegrees}, kSwingSeconds))
                  .then(icon.rotateLocalTo(kZero, kSwingSeconds))
                  .wait(kSecondsBetweenShakes - 3 * kSwingSeconds)
                  .loops(kEndless);
}
