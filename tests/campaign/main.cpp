// Plays a whole career by touches alone, and checks that the campaign treats this kind of player as it should.
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/CommandLine.h"
#include "campaign/Career.h"
#include "playtest/Settings.h"

namespace {

constexpr int kTwoWeeks = 14, kAYear = 365;

// One kind of player and what his finished diary must show. The lambdas in the table capture
// nothing, so they convert to this plain function pointer and the table can be constexpr.
struct Expectation {
    std::string_view player;
    std::string_view promise;
    bool (*holds)(const Diary&);
};

// The names here must match the list that main() gives to CLI::IsMember, because main() looks up
// the row without checking that there is one.
constexpr Expectation kExpectations[] = {
    {"full", "finishes the tutorial, wins chapter 1 at the first try and all six chapters in time",
     [](const Diary& diary) {
         return diary.tutorialDone && diary.tries[1] == 1 && diary.chaptersWon() == Diary::kChapters;
     }},
    {"no-upgrades", "does not get past chapter 4", [](const Diary& diary) { return diary.chaptersWon() < 4; }},
    {"no-touches", "dies in chapter 1",
     [](const Diary& diary) { return diary.chaptersWon() == 0 && diary.defeats > 0; }},
};

void printSummary(const Diary& diary) {
    fmt::print(
        "{} sittings, {} defeats; claimed {} sign-ins, {} idle rewards, {} tasks, achievements and chests, {} "
        "chapter awards; opened {} boxes\n",
        diary.sittings, diary.defeats, diary.signIns, diary.idleRewards, diary.taskClaims, diary.chapterAwards,
        diary.boxes);
    // The bound is tested before the index, and the list ends at the first chapter that he never
    // tried.
    for (int chapter = 1; chapter <= Diary::kChapters && diary.tries[chapter] > 0; ++chapter) {
        // Day 0 means that the chapter was not won, so the line then tells the furthest level
        // instead.
        const int day = diary.wonOnDay[chapter];
        fmt::print("chapter {}: {} tries, {}\n", chapter, diary.tries[chapter],
                   day ? fmt::format("won on day {}", day)
                       : fmt::format("not won, furthest level {}", diary.furthestLevel[chapter]));
    }
}

}  // namespace

int main(int argc, char** argv) {
    return CommandLine::run("campaign", [&] {
        std::string player = "full";
        std::uint64_t seed = 1;
        int days = kTwoWeeks;
        CommandLine line("campaign",
                         "Plays the campaign from a fresh profile, as one kind of player, and checks how far he gets.");
        line.parser()
            .add_option("--player", player, "full, no-upgrades or no-touches")
            ->check(CLI::IsMember({"full", "no-upgrades", "no-touches"}));
        playtest::addSeedOption(line, seed);
        // The promise stays the same whatever the number of days, so a short career may well
        // answer NO.
        line.addWholeNumber("--days", days, 1, kAYear, "How many days of the game's clock he has");
        if (!line.parse({argv + 1, argv + argc}))
            return 0;

        // The result of find is dereferenced unchecked: the parser has let through only the three
        // names that the table holds.
        const Expectation& expectation =
            *std::ranges::find(kExpectations, std::string_view(player), &Expectation::player);
        const Diary diary = playCareer(*habitsNamed(player), seed, days);
        printSummary(diary);
        const bool holds = expectation.holds(diary);
        fmt::print("the {} player {}: {}\n", player, expectation.promise, holds ? "yes" : "NO");
        // The answer is also the exit code, so a script that runs this sees a broken promise as a
        // failure.
        return holds ? 0 : 1;
    });
}
