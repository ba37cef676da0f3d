#pragma once

#include <cstdint>

#include "campaign/Diary.h"
#include "campaign/Habits.h"

/// Plays from a fresh profile, a few sittings a day, until the player has won every chapter, has put the game away,
/// or the days are over. Each sitting is a start of the game of its own. Throws if a sitting fails.
Diary playCareer(const Habits& habits, std::uint64_t seed, int days);
