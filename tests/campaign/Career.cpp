/*
 * Plays a whole career as a chain of sittings, each in a child process with a newly started game.
 * The diary and the clock live in shared values, through which a child hands its results to the
 * loop and to the next sitting. The profile folder is shared by all the sittings of one career, so
 * progress carries over.
 */
#include "campaign/Career.h"

#include <fmt/format.h>

#include "app/CommandLine.h"
#include "campaign/Sitting.h"
#include "playtest/Player.h"
#include "playtest/Process.h"
#include "playtest/Script.h"

using namespace engine;
using namespace playtest;

namespace {

/// When the player picks up the phone: in the morning, at lunch and in the evening.
constexpr double kSittingHours[] = {9, 13, 20};
constexpr double kSecondsADay = 24 * 3600;

// The comparison is strict, so a sitting never follows itself: 10:00 gives 13:00 today, while
// 20:00 sharp gives 9:00 tomorrow.
DateTime nextSitting(DateTime now) {
    const DateTime today = now.date();
    for (const double hour : kSittingHours)
        if (const DateTime sitting = today.plusSeconds(hour * 3600); sitting > now)
            return sitting;
    return today.plusSeconds(kSecondsADay + kSittingHours[0] * 3600);
}

// Counts calendar dates, not spans of 24 hours: from 23:00 on the first day to 1:00 that night is
// already day 2.
int dayOf(DateTime moment, DateTime first) {
    return int(moment.date().secondsSince(first.date()) / kSecondsADay) + 1;
}

}  // namespace

Diary playCareer(const Habits& habits, std::uint64_t seed, int days) {
    const TemporaryFolder profile;
    const SharedValue<Diary> diary;
    const SharedValue<ClockSetting> clock;
    const DateTime first = clock->local;

    // As a script is played, though the player is the script.
    Settings settings =
        Settings::parse({"--seed", std::to_string(seed), "--data-dir", profile.path(), std::string(habits.name)})
            .value();
    if (!habits.tutorial)
        settings.game.setSwitch("isguide=false");

    while (!diary->over && diary->chaptersWon() < Diary::kChapters && diary->day <= days) {
        const int status = inChildProcess([&] {
            return CommandLine::run("campaign", [&] {
                // Starts the game at the time that the previous child left in the shared clock.
                settings.clock = *clock;
                Player player(settings);
                player.start();
                player.frame();
                Sitting(player, habits, *diary, fmt::format("{}-seed{}", habits.name, seed)).play();
                // Moved on after the sitting has been played. If this passes the last day,
                // diary->day exceeds days and the loop ends.
                clock->local = nextSitting(WallClock::get().local());
                diary->day = dayOf(clock->local, first);
                return 0;
            });
        });
        if (status != 0)
            throw Failure(fmt::format("sitting {} of the {} player failed", diary->sittings, habits.name));
    }
    return *diary;
}
