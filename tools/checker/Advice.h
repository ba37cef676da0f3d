#pragma once

#include <set>
#include <string>

#include <fmt/format.h>

namespace checker {

/// What plays, but long or hard, told with its figures beside the faults. Advice is no fault: content that has only
/// advice passes, and the checker's status is what its faults make it.
class Advice {
public:
    /// Every line of advice starts with this, so that it reads apart from a fault, which starts with its file.
    static constexpr const char* kMark = "advice: ";

    /// `place` as a fault's: "GameConfig/CfgLevel.csv: id 46, column \"life_up\"".
    template <class... Args>
    void give(std::string_view place, fmt::format_string<Args...> what, Args&&... args) {
        told.insert(fmt::format("{}{}: {}", kMark, place, fmt::format(what, std::forward<Args>(args)...)));
    }

    /// Sorted, and each only once.
    const std::set<std::string>& lines() const { return told; }

private:
    std::set<std::string> told;
};

}  // namespace checker
