/*
 * Turns calendar fields and text into one count of milliseconds since 1970 in UTC, and back.
 * `WallClock` supplies the current moment and zone offset, from the system or from a simulation
 * that moves only through `advance`.
 */
#include "engine/time/WallClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/content/Fields.h"

namespace engine {
namespace {

namespace chrono = std::chrono;
using Moment = chrono::sys_time<chrono::milliseconds>;

Moment momentOf(DateTime time) {
    return Moment(chrono::milliseconds(time.milliseconds()));
}

chrono::year_month_day dateOf(const DateTime::Parts& parts) {
    return chrono::year(parts.year) / parts.month / parts.day;
}

}  // namespace

DateTime::DateTime(const Parts& parts) {
    // Fields are added as durations, so hour 24 rolls into the next day; range checks are left to
    // `parse`.
    const Moment moment = chrono::sys_days(dateOf(parts)) + chrono::hours(parts.hour) + chrono::minutes(parts.minute) +
                          chrono::seconds(parts.second) + chrono::milliseconds(parts.millisecond);
    since1970 = moment.time_since_epoch().count();
}

DateTime DateTime::fromMilliseconds(std::int64_t since1970) {
    DateTime time;
    time.since1970 = since1970;
    return time;
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    Parts p;
    int used = 0;
    // Each `%n` notes how far matching got: 10 after a bare date, 19 after the seconds, 23 after
    // three digits of milliseconds. Text that stops between these points, or runs on, fails the
    // length check below.
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d%n%*1[T ]%2d:%2d:%2d%n.%3d%n", &p.year, &p.month, &p.day, &used,
                &p.hour, &p.minute, &p.second, &used, &p.millisecond, &used);
    const auto below = [](int value, int limit) { return value >= 0 && value < limit; };
    // Empty text has length 0 as well, so `used` needs its own test. `ok` refuses dates such as 30
    // February.
    if (used == 0 || size_t(used) != text.size() || !dateOf(p).ok() || !below(p.hour, 24) || !below(p.minute, 60) ||
        !below(p.second, 60))
        return std::nullopt;
    return DateTime(p);
}

std::int64_t DateTime::seconds() const {
    // Rounds down, also before 1970: -1 ms belongs to second -1, not 0.
    return chrono::floor<chrono::seconds>(momentOf(*this)).time_since_epoch().count();
}

DateTime::Parts DateTime::parts() const {
    // Rounding down keeps the time of day from going negative: -1 ms is 23:59:59.999 on 31
    // December 1969.
    const auto midnight = chrono::floor<chrono::days>(momentOf(*this));
    const chrono::year_month_day date(midnight);
    const chrono::hh_mm_ss time(momentOf(*this) - midnight);
    return {int(date.year()),
            int(unsigned(date.month())),
            int(unsigned(date.day())),
            int(time.hours().count()),
            int(time.minutes().count()),
            int(time.seconds().count()),
            int(time.subseconds().count())};
}

int DateTime::dateNumber() const {
    const Parts p = parts();
    // 9 March 2024 gives 20240309, so for four-digit years numbers sort as dates do.
    return p.year * 10000 + p.month * 100 + p.day;
}

DateTime DateTime::date() const {
    const Parts p = parts();
    return DateTime({p.year, p.month, p.day});
}

std::string DateTime::text() const {
    const Parts p = parts();
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}", p.year, p.month, p.day, p.hour, p.minute, p.second,
                       p.millisecond);
}

DateTime DateTime::plusSeconds(double seconds) const {
    // Rounds to the nearest millisecond: 0.0016 s adds 2, where a plain cast would add 1.
    return fromMilliseconds(since1970 + std::llround(seconds * 1000));
}

// Text left untouched by `fields` parses back to the same moment. `fail` must not return, as
// `parsed` is dereferenced after it.
void transfer(Fields& fields, DateTime& value) {
    std::string text = value.text();
    fields.value(text);
    const auto parsed = DateTime::parse(text);
    if (!parsed)
        fields.fail(fmt::format("\"{}\" is not a date and time", text));
    value = *parsed;
}

DateTime WallClock::utc() const {
    // The sum of all advances is rounded here, not each one.
    if (simulation)
        return simulation->start.plusSeconds(simulation->elapsed);
    const Moment now = chrono::floor<chrono::milliseconds>(chrono::system_clock::now());
    return DateTime::fromMilliseconds(now.time_since_epoch().count());
}

int WallClock::zoneSeconds() const {
    if (simulation)
        return simulation->zoneSeconds;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is positive east of Greenwich and includes daylight saving time in force now.
    return int(local.tm_gmtoff);
}

void WallClock::simulate(DateTime local, int zoneSeconds) {
    // Noon local with 3600 zone seconds starts the simulation at 11:00 UTC.
    simulation = Simulation{local.plusSeconds(-zoneSeconds), 0, zoneSeconds};
}

void WallClock::advance(double seconds) {
    if (simulation)
        simulation->elapsed += seconds;
}

}  // namespace engine
