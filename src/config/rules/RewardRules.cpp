// Every reward can be earned and paid, and every chapter has its rows.

#include <ranges>
#include <set>

#include "config/ItemId.h"
#include "config/NamedRows.h"
#include "config/Saturated.h"
#include "config/rules/RuleTopics.h"
#include "config/tables/CreatureTables.h"
#include "config/tables/GeneralTables.h"
#include "config/tables/LevelTables.h"
#include "config/tables/RewardTables.h"

namespace {

/// The `type`s of quests and achievements that the game counts.
constexpr std::array kQuestTypes = {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15};
constexpr std::array kAchievementTypes = {1, 3, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21};

void checkItems(FaultReport& report) {
    std::set<std::string> icons;
    for (const CfgItems& item : CfgItems::rows())
        report.require(icons.insert(item.icon).second, placeOf(item), "drops are told apart by icon: it needs its own");
}

/// Quests of a type that nothing counts can never be done, and only the first of a type is counted.
void checkQuests(FaultReport& report) {
    std::set<int> types;
    std::int64_t activity = 0;  // each quest's may be as large as an int
    for (const CfgQuest& quest : CfgQuest::rows()) {
        report.require(std::ranges::count(kQuestTypes, quest.type), placeOf(quest), "nothing counts this type");
        report.require(types.insert(quest.type).second, placeOf(quest), "only the first quest of a type is counted");
        report.require(quest.coinreward > 0, placeOf(quest), "must pay gold");
        activity += quest.activereward;
    }
    report.require(activity >= kActivityChests.back().points, placeOf<CfgQuest>(),
                   "{} activity in all does not reach the last chest", activity);
}

void checkAchievements(FaultReport& report) {
    for (const CfgAchieve& row : CfgAchieve::rows()) {
        report.require(std::ranges::count(kAchievementTypes, row.type), placeOf(row), "nothing counts this type");
        report.require((row.coinreward > 0) != (row.yureward > 0), placeOf(row), "must pay either gold or diamonds");
    }
}

void checkSignIn(FaultReport& report) {
    for (const int first : {0, 1}) {
        const auto week = CfgCheckIn::where([&](const CfgCheckIn& day) { return day.isfirstweek == first; });
        report.require(std::ssize(week) == CfgCheckIn::kDaysPerWeek, placeOf<CfgCheckIn>(),
                       "needs seven rows with isfirstweek {}", first);
    }
}

void checkCharacterGifts(FaultReport& report) {
    for (const CfgCharacters& character : CfgCharacters::rows() | std::views::drop(1)) {
        const bool given = CfgCheckIn::findIf([&](const CfgCheckIn& day) {
            return day.isfirstweek == 1 && day.rewardtype == "2" && day.rewarditem == character.id;
        });
        report.require(given, placeOf(character), "characters come only from the first week's sign-in");
    }
}

/// An award's items go straight into the bag, where gold and diamonds have no place. That the pair names an item and
/// a count is a reference of its own.
bool isBagItemOrNone(const std::vector<int>& idAndCount) {
    return idAndCount.empty() || idAndCount[0] == 0 || idAndCount[0] > ItemId::Diamond;
}

void checkChapterAwards(FaultReport& report) {
    for (const CfgChapterReward& award : CfgChapterReward::rows())
        report.require(isBagItemOrNone(award.characterpiece) && isBagItemOrNone(award.item), placeOf(award),
                       "characterpiece and item go into the bag, where gold and diamonds have no place");
}

/// The home page's track carries the player on through every chapter, up to its end.
void checkAwardLevels(FaultReport& report) {
    for (const int chapter : CfgLevel::chapters())
        report.require(CfgChapterReward::find(&CfgChapterReward::chapter, chapter), placeOf<CfgChapterReward>(),
                       "needs the awards of chapter {}, the last for its last level", chapter);
    for (const CfgChapterReward& award : CfgChapterReward::rows()) {
        const CfgChapterReward* next = award.id < Saturated::kMost ? CfgChapterReward::find(award.id + 1) : nullptr;
        if (!next || next->chapter != award.chapter)
            report.require(award.level == Saturated::kMost || !CfgLevel::of(award.chapter, award.level + 1),
                           placeOf(award), "a chapter's last award is for its last level");
    }
}

template <class Row>
void requireOneRow(FaultReport& report, int Row::*column, int chapter) {
    report.require(std::ranges::count(Row::rows(), chapter, column) == 1, placeOf<Row>(),
                   "needs exactly one row for chapter {}", chapter);
}

void checkChapters(FaultReport& report) {
    for (const int chapter : CfgLevel::chapters()) {
        requireOneRow(report, &CfgLevelReward::chapter_id, chapter);
        requireOneRow(report, &CfgOfflineReward::chapter, chapter);
        requireOneRow(report, &CfgShopChest::chapter, chapter);
    }
}

}  // namespace

void checkRewardRules(FaultReport& report) {
    report.judge(placeOf<CfgItems>(), checkItems);
    report.judge(placeOf<CfgCheckIn>(), checkSignIn);
    report.judge(placeOf<CfgChapterReward>(), checkChapterAwards);
    report.judge(placeOf<CfgLevelReward>(), checkChapters);
}

void checkRewardDesign(FaultReport& report) {
    report.judge(placeOf<CfgQuest>(), checkQuests);
    report.judge(placeOf<CfgAchieve>(), checkAchievements);
    report.judge(placeOf<CfgCheckIn>(), checkCharacterGifts);
    report.judge(placeOf<CfgChapterReward>(), checkAwardLevels);
}
