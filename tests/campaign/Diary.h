#pragma once

#include <array>
#include <optional>

/// The hero as the equipment page shows him: attack and life in its details, the weapon's rank and level on its slot.
struct Strength {
    int attack = 0, life = 0;
    int weaponRank = 0, weaponLevel = 0;  ///< rank 0 for an empty slot
};

/// What a career has come to so far. It outlives each start of the game, so it holds plain numbers only.
struct Diary {
    static constexpr int kChapters = 6;

    int day = 1;  ///< of the career, from 1
    int sittings = 0;
    bool tutorialDone = false;
    std::array<int, kChapters + 1> tries{};  ///< runs started in each chapter; 0 is unused
    std::array<int, kChapters + 1> wonOnDay{};
    std::array<int, kChapters + 1> furthestLevel{};
    int defeats = 0;
    /// As the player read it before the fight at hand; not read when the tutorial led him from its last fight or from
    /// the login straight into this one, with no page between.
    std::optional<Strength> strength;
    int signIns = 0, idleRewards = 0, taskClaims = 0, chapterAwards = 0, boxes = 0;
    bool over = false;  ///< the player has put the game away for good

    /// The highest chapter won, 0 for none.
    int chaptersWon() const {
        int won = 0;
        while (won < kChapters && wonOnDay[won + 1] != 0)
            ++won;
        return won;
    }
};
