/*
 * Plays one sitting through the screen: it finds nodes by path, taps them and reads numbers from
 * their texts, with a few values taken from the saved data. After the login, play repeats a round
 * of tutorial, rewards, upgrades and a new run, and fights whenever the scene is Level. Most
 * helpers expect to start on the home page and have to lead back there, since the next one looks
 * for its buttons at once. What happened goes into the diary, which outlives the sitting.
 */
#include "campaign/Sitting.h"

#include <fmt/format.h>

#include "engine/base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/time/WallClock.h"
#include "playtest/Commands.h"
#include "playtest/Player.h"
#include "playtest/Sight.h"

using namespace engine;
using namespace playtest;

namespace {

constexpr double kGlanceSeconds = 0.3, kReadingSeconds = 1, kPromptSeconds = 2.5;
/// No more presses than this on one button in a row, whatever it shows.
constexpr int kMostPresses = 60;
/// The no-touch player's phone lies there until the run is over.
constexpr double kLongestIdleRun = 900;

constexpr std::string_view kSlots[] = {"weapon", "gloves", "ring", "hat", "clothes", "shoe"};
constexpr std::string_view kTaskChests[] = {"Chest1/Prize", "Chest2/Prize", "Chest3/Prize"};
constexpr std::string_view kScrollsForDiamonds = "StrengthenItem/Pay/DiamondBtn";
constexpr std::string_view kShopBoxes[] = {"EquipItem/Pay/KeyBtn", "StrengthenItem/Pay/KeyBtn", "BookItem/Pay/KeyBtn"};

// A key that is absent or null counts as 0, so a fresh profile reads as no chapter won.
int savedNumber(std::string_view key) {
    const std::string json = savedJson(key).value_or("0");
    return json == "null" ? 0 : std::stoi(json);
}

std::string describe(const std::optional<Strength>& strength) {
    if (!strength)
        return "strength not shown: the tutorial led him into this fight";
    const std::string weapon =
        strength->weaponRank ? fmt::format("a weapon of rank {} at +{}", strength->weaponRank, strength->weaponLevel)
                             : "no weapon";
    return fmt::format("attack {}, life {}, {}", strength->attack, strength->life, weapon);
}

std::string clockText() {
    const DateTime::Parts now = WallClock::get().local().parts();
    return fmt::format("{:02}:{:02}", now.hour, now.minute);
}

}  // namespace

// Runs one script command on the player. A Failure is thrown on with the day, the clock and the
// command added, after a picture of the screen is taken; other exceptions pass through as they
// are.
void Sitting::does(std::string_view command) {
    try {
        parseCommand(command)(player);
    } catch (const Failure& failure) {
        player.shoot(pictures + "-failure.png");  // what he saw when he was lost
        throw Failure(fmt::format("day {} {}, \"{}\": {}", diary.day, clockText(), command, failure.what()));
    }
}

bool Sitting::sees(std::string_view path) const {
    return findVisible(path) != nullptr;
}

bool Sitting::tapIfShown(std::string_view path) {
    if (!sees(path))
        return false;
    does(fmt::format("tap {}", path));
    return true;
}

int Sitting::numberIn(std::string_view path) {
    const Node* node = findVisible(path);
    if (!node)
        does(fmt::format("expect visible {}", path));
    const std::string text = textOf(*node);
    // Reading starts at the first digit and stops where the number does: "x5" gives 5 and "12/30"
    // gives 12. In "11K" the number is two characters long and a K follows, so the result is
    // 11000. A text without digits gives 0.
    const size_t digits = text.find_first_of("0123456789");
    if (digits == std::string::npos)
        return 0;
    size_t length = 0;
    const double number = std::stod(text.substr(digits), &length);
    const bool thousands = text.substr(digits + length).starts_with('K');  // "11K" for 11,000 and more
    return int(thousands ? number * 1000 : number);
}

// The pictures of what was won go by themselves.
void Sitting::waitForPopupToGo(std::string_view path) {
    // The popup needs a moment to appear; without this wait the check below could pass before it
    // is up.
    player.wait(kGlanceSeconds);
    does(fmt::format("until hidden {} within 5", path));
}

void Sitting::play() {
    logIn();
    for (;;) {
        if (diary.over)
            return;
        if (equalIgnoringCase(Scene::get().name(), "Level")) {
            fight();
            continue;
        }
        followTutorial();
        // The tutorial's last tap may have started a run. Back at the top the fight is played,
        // instead of looking for home page buttons that a level does not have.
        if (equalIgnoringCase(Scene::get().name(), "Level"))
            continue;
        if (habits.touches)
            collectRewards();
        if (habits.upgrades)
            upgrade();
        // False ends the sitting. True means that the level is loaded, so the next round fights.
        if (!startRun())
            return;
    }
}

void Sitting::logIn() {
    does("until visible BtnWechatLogin");
    does("tap BtnWechatLogin");
    // An unfinished tutorial can lead from the login straight into a fight, so either place counts
    // as arrival.
    if (!player.waitUntil([] { return findVisible("MainPanel") || equalIgnoringCase(Scene::get().name(), "Level"); },
                          30))
        throw Failure("the login leads nowhere");
    player.wait(kReadingSeconds);
    ++diary.sittings;
}

// One tap on whatever the prompt points at.
void Sitting::followTutorial() {
    if (!habits.tutorial || diary.tutorialDone)
        return;
    // Ends once no prompt has shown for kPromptSeconds, so a pause between two prompts must stay
    // shorter than that.
    while (player.waitUntil([] { return findVisible("GuideMaskCanvas/Advice") != nullptr; }, kPromptSeconds)) {
        player.wait(kReadingSeconds);
        player.tap(screenPoint(visibleNode("GuideMaskCanvas/TargetArea")));
        // Returns before guidecode is read, so tutorialDone stays false and the prompts are
        // followed again after the fight.
        if (equalIgnoringCase(Scene::get().name(), "Level"))
            return;
    }
    diary.tutorialDone = savedNumber("guidecode") == 100;
}

void Sitting::collectRewards() {
    signIn();
    claimIdleRewards();
    claimTasksAndAchievements();
    claimChapterAwards();
    // Boxes come last because achievements can pay diamonds, which openBoxes then spends.
    openBoxes();
}

void Sitting::signIn() {
    if (!sees("BtnSignIn/TaskRedpoint"))
        return;
    does("tap SignInIcon");
    player.wait(kGlanceSeconds);
    does("tap GetReward");
    waitForPopupToGo("ShowGetItemsPanel");
    ++diary.signIns;
    does("tap SevenDaySignPanel/Frame/CloseBtn");
}

void Sitting::claimIdleRewards() {
    if (!sees("On_HookRedpoint"))
        return;
    does("tap On_HookIcon");
    player.wait(kGlanceSeconds);
    does("tap BtnGet");
    waitForPopupToGo("GetBg");
    ++diary.idleRewards;
    does("tap Bottom/BtnClose");
}

void Sitting::claimTasksAndAchievements() {
    if (!sees("BtnTask/TaskRedpoint"))
        return;
    does("tap TaskIcon");
    player.wait(kGlanceSeconds);
    for (const std::string_view tab : {"TaskTab/Off", "AchieveTab/Off"}) {
        // The Off node belongs to a tab that is not selected; on the tab already open there is
        // nothing to tap.
        tapIfShown(tab);
        if (!sees("GetAllBtn/disableImg")) {
            does("tap GetAllBtn");
            waitForPopupToGo("ShowGetItemsPanel");
            ++diary.taskClaims;
        }
        for (const std::string_view chest : kTaskChests) {
            // The sparkle is active just while a chest can be claimed, so a tap here is sure to be
            // followed by a reward popup to wait for.
            if (sees(fmt::format("{}/PaSys", chest))) {
                does(fmt::format("tap {}", chest));
                waitForPopupToGo("ShowGetItemsPanel");
                ++diary.taskClaims;
            }
        }
    }
    does("tap TaskPanel/Frame/CloseBtn");
}

void Sitting::claimChapterAwards() {
    // Has no limit of its own: it relies on each claim bringing the icon closer to disappearing.
    while (sees("AwardIcon/Main_01")) {
        does("tap AwardGetBtn");
        waitForPopupToGo("ShowGetItemsPanel");
        ++diary.chapterAwards;
    }
}

void Sitting::openBoxes() {
    does("tap BtnShop");
    player.wait(kReadingSeconds);
    for (const std::string_view box : kShopBoxes)
        for (int opened = 0; opened < kMostPresses && tapIfShown(box); ++opened)
            takeBoxOpened();
    // Diamonds have no better use than scrolls.
    for (int opened = 0; opened < kMostPresses && sees(kScrollsForDiamonds) &&
                         numberIn("UserInfo/Jewel/Text") >= numberIn(kScrollsForDiamonds);
         ++opened) {
        // Purse and price are read again before each tap. At a steady price of 100, 250 diamonds
        // buy two boxes and the remaining 50 end the loop.
        does(fmt::format("tap {}", kScrollsForDiamonds));
        takeBoxOpened();
    }
    goHome();
}

void Sitting::takeBoxOpened() {
    does("until visible Rewards/BackBtn within 3");
    does("tap Rewards/BackBtn");
    player.wait(kGlanceSeconds);
    ++diary.boxes;
}

void Sitting::upgrade() {
    does("tap BtnEquip");
    player.wait(kGlanceSeconds);
    // The order matters: the best gear must leave the bag before the spares are resolved, and the
    // scrolls from those are there when strengthening begins.
    wearBest();
    resolveSpares();
    strengthen();
    buyTalents();
    goHome();
}

// From the home page to the equipment page and its details, and back.
void Sitting::readStrength() {
    does("tap BtnEquip");
    player.wait(kReadingSeconds);  // while the fight power counts up, the stars take the touch
    does("tap detailsbtn");
    does("until visible arr/Value within 2");
    Strength strength{.attack = numberIn("arr/Value"), .life = numberIn("life/Value")};
    does("tap 100 300");
    player.wait(kGlanceSeconds);
    // Looked for first, because numberIn fails on a node that is not visible. An empty slot shows
    // no rank and is noted as 0.
    strength.weaponRank = sees("Slots/weapon/rank") ? numberIn("Slots/weapon/rank") : 0;
    strength.weaponLevel = sees("Slots/weapon/count") ? numberIn("Slots/weapon/count") : 0;
    diary.strength = strength;
    goHome();
}

void Sitting::wearBest() {
    if (!sees("allExchangeBtn/RedPoint"))
        return;
    does("tap allExchangeBtn");
    does("until hidden notice within 3");
}

// What is left in the bag after the best is worn, of the lower qualities that the page ticks, goes for scrolls.
void Sitting::resolveSpares() {
    if (sees("EquipPanel/Bag/Empty") || sees("Bag/resolveBtn/disableImg"))
        return;
    does("tap Bag/resolveBtn");
    player.wait(kGlanceSeconds);
    // This is the button inside the resolve panel, not the one of the same name in the bag that
    // opened it.
    if (!sees("Frame/resolveBtn/disableImg")) {
        does("tap Frame/resolveBtn");
        player.wait(kReadingSeconds);
    }
    tapIfShown("EquipResolvePanel/Frame/CloseBtn");
    player.wait(kGlanceSeconds);
}

// A red point on a slot says that its next level can be paid for.
void Sitting::strengthen() {
    for (const std::string_view slot : kSlots) {
        const std::string slotPath = fmt::format("Slots/{}", slot), redPoint = slotPath + "/redpoint";
        if (!sees(redPoint))
            continue;
        does("tap " + slotPath);
        player.wait(kGlanceSeconds);
        // The red point is checked after every press, so strengthening stops when the next level
        // can no longer be paid for or the button goes away.
        for (int presses = 0; presses < kMostPresses && sees(redPoint) && sees("strengthenBtn"); ++presses) {
            does("tap strengthenBtn");
            player.wait(kGlanceSeconds);
            // Closing the panel matters as much as stopping, since it would otherwise lie over the
            // next slot.
            if (tapIfShown("InsufficientPanel/BtnClose"))
                break;
        }
        tapIfShown("closeBtn");  // of either the long or the short panel
        player.wait(kGlanceSeconds);
    }
}

void Sitting::buyTalents() {
    does("tap BtnTalent");
    player.wait(kReadingSeconds);
    if (!sees("TalentPanel"))
        return;  // a hint says which chapter opens them
    for (int presses = 0; presses < kMostPresses; ++presses) {
        // Kept to tell whether the press bought anything: 30 books falling to 25 means another
        // try, while 25 staying 25 ends the loop.
        const int books = numberIn("BookInfo/Book/Text");
        does("tap UpgradeBtn");
        player.wait(kGlanceSeconds);
        if (tapIfShown("InsufficientPanel/BtnClose"))
            return;
        does("until hidden UpTalentMask within 5");
        player.wait(kReadingSeconds);
        if (numberIn("BookInfo/Book/Text") == books)
            return;  // the next storey waits for a chapter
    }
}

void Sitting::goHome() {
    does("tap BtnMain");
    does("until visible MainPanel within 3");
    player.wait(kGlanceSeconds);
}

bool Sitting::startRun() {
    // The saved value is the last chapter won, so at kChapters no run is left to start.
    if (savedNumber("presentchapter") >= Diary::kChapters)
        return false;
    // With "4/30" energy and a cost of "x5", 4 is less than 5 and the sitting is over.
    if (numberIn("UserInfo/Power/Text") < numberIn("BtnStartGame/Cost/Text"))
        return false;
    readStrength();
    does("tap BtnStartGame");
    does("until scene Level within 10");
    return true;
}

void Sitting::fight() {
    // Worked out before the fight, as a win raises the saved value. With 2 saved this is chapter
    // 3, and a 3 read afterwards means that it was won.
    const int chapter = savedNumber("presentchapter") + 1;
    // Counted ahead of the branch, so a fight that is merely watched is also a try.
    const int attempt = ++diary.tries[chapter];
    if (!habits.touches)
        return watchFight(chapter);

    // On the first try at a chapter the autoplay is split in two, to take a picture in the middle
    // of the fight; the call below plays the rest.
    if (attempt == 1 && habits.upgrades) {
        does("autoplay 12");
        player.shoot(fmt::format("{}-chapter{}.png", pictures, chapter));
    }
    does("autoplay");
    // A fair player watches no video, and no revival comes without one.
    tapIfShown("ResurPanel/QuitBtn");
    does("until visible CloseText within 60");
    player.wait(kReadingSeconds);
    const bool won = savedNumber("presentchapter") >= chapter;
    if (won)
        diary.wonOnDay[chapter] = diary.day;
    else
        ++diary.defeats;
    does("tap FinishPanel/CloseBtn");
    does("until visible MainPanel");
    player.wait(kReadingSeconds);
    diary.furthestLevel[chapter] = savedNumber(fmt::format("gameProcessKey/{}", chapter));
    fmt::print("day {:2} {}  chapter {} try {:2}: {}, furthest level {}; {}, gold {}\n", diary.day, clockText(),
               chapter, attempt, won ? "won" : "lost", diary.furthestLevel[chapter], describe(diary.strength),
               numberIn("UserInfo/Money/Text"));
    diary.strength.reset();  // the next fight needs a reading of its own
}

// He never touches the screen again: the run ends when the hero dies.
void Sitting::watchFight(int chapter) {
    does(fmt::format("until visible CloseText within {}", kLongestIdleRun));
    player.wait(kReadingSeconds);
    if (savedNumber("presentchapter") >= chapter)
        diary.wonOnDay[chapter] = diary.day;
    else
        ++diary.defeats;
    // Days count from 1, so a day other than 0 in wonOnDay means a win.
    fmt::print("day {:2} {}  chapter {} untouched: {}\n", diary.day, clockText(), chapter,
               diary.wonOnDay[chapter] ? "won" : "lost");
    // One run is this player's whole career: the flag ends the loop in play, and then the one in
    // playCareer.
    diary.over = true;
}
