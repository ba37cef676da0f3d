#pragma once

#include <array>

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
    int attack = 0, life = 0, weaponRank = 0, weaponLevel = 0;  ///< as the equipment page showed them last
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
