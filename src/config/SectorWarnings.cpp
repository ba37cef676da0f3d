/*
 * Words the fault for a sweep whose warning is missing. It does not test that itself, so the
 * caller must already know that the needed child is absent.
 */
#include "config/SectorWarnings.h"

#include <fmt/format.h>

#include "config/ContentPaths.h"

namespace SectorWarnings {

std::string lacked(int hitAngle, std::string_view model, const std::function<bool(std::string_view child)>& has) {
    const std::string_view needed = forAngle(hitAngle);
    std::string line =
        fmt::format(R"({} calls for the warning "{}", which the model {} lacks: )", hitAngle, needed, model);
    line += fmt::format(R"(add a child "{}" at the root of {}{}.json)", needed, ContentPaths::kCharacters, model);
    // A sweep of 90 needs hintObj1; if the root has only hintObj2, the line also proposes the
    // angle 120.
    if (needed == kNarrow && has(kWide))
        line += fmt::format(", or give it the angle {}, for which it has \"{}\"", kWideAngle, kWide);
    else if (needed == kWide && has(kNarrow))
        line += fmt::format(", or give it an angle other than {}, for which it has \"{}\"", kWideAngle, kNarrow);
    return line;
}

}  // namespace SectorWarnings
