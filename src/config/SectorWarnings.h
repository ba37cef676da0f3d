#pragma once

#include <functional>
#include <string>
#include <string_view>

// The warnings that a monster's model carries for its sweeps: a child at the model's root for each shape of sector.
// The sweep finds its warning there by the angle of its row in CfgSkillSectorhit, which the start check makes sure of.
namespace SectorWarnings {

/// The angle of the sweeps that show the wide warning.
inline constexpr int kWideAngle = 120;
/// The wide warning, and the one that every other angle shows.
inline constexpr const char* kWide = "hintObj2";
inline constexpr const char* kNarrow = "hintObj1";

/// The child of the monster's model that warns of a sweep of `hitAngle` degrees.
constexpr const char* forAngle(int hitAngle) {
    return hitAngle == kWideAngle ? kWide : kNarrow;
}

/// Why a sweep of `hitAngle` degrees cannot be shown on the model (its template's name) whose root has the children
/// that `has` finds, and what to add, or the angle that it has a warning for: the fault at the row's hit_angle.
std::string lacked(int hitAngle, std::string_view model, const std::function<bool(std::string_view child)>& has);

}  // namespace SectorWarnings
