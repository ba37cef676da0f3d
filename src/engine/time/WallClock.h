#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/Service.h"

namespace engine {

class Fields;

/// A reading of a calendar and a clock, in no particular zone. It is saved as "2027-03-01T09:00:00.000".
class DateTime {
public:
    struct Parts {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    };

    DateTime() = default;
    explicit DateTime(const Parts& parts);
    static DateTime fromMilliseconds(std::int64_t since1970);
    /// "2027-03-01", then optionally "T" or a space and "09:00:00" or "09:00:00.250".
    static std::optional<DateTime> parse(std::string_view text);

    std::int64_t milliseconds() const { return since1970; }
    std::int64_t seconds() const;
    Parts parts() const;
    /// The date as the number yyyymmdd.
    int dateNumber() const;
    /// Midnight at the start of the day.
    DateTime date() const;
    std::string text() const;

    DateTime plusSeconds(double seconds) const;
    double secondsSince(DateTime earlier) const { return double(since1970 - earlier.since1970) / 1000; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t since1970 = 0;
};

void transfer(Fields& fields, DateTime& value);

/// The device's date and time, which have nothing to do with game time.
class WallClock : public Service<WallClock> {
public:
    DateTime utc() const;
    DateTime local() const { return utc().plusSeconds(zoneSeconds()); }
    /// How far local time is ahead of UTC.
    int zoneSeconds() const;

    /// Leaves the device's clock for one that starts at `local` and moves only by `advance`.
    void simulate(DateTime local, int zoneSeconds);
    /// Moves a simulated clock, also backward.
    void advance(double seconds);

private:
    struct Simulation {
        DateTime start;
        double elapsed;
        int zoneSeconds;
    };
    std::optional<Simulation> simulation;
};

}  // namespace engine
