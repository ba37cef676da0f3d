#pragma once

#include <string>
#include <string_view>

#include "campaign/Diary.h"
#include "campaign/Habits.h"

namespace playtest {
class Player;
}

/// One start of the game: the player logs in and plays as his habits go, until his energy runs out.
class Sitting {
public:
    /// Its pictures are named after `pictures`.
    Sitting(playtest::Player& player, const Habits& habits, Diary& diary, std::string pictures)
        : player(player), habits(habits), diary(diary), pictures(std::move(pictures)) {}

    void play();

private:
    // What a player sees and does, in the words of the playtest scripts.
    void does(std::string_view command);
    bool sees(std::string_view path) const;
    bool tapIfShown(std::string_view path);
    /// The first number in a text, as "12/30", "x5" or "11K" show it.
    int numberIn(std::string_view path);
    void waitForPopupToGo(std::string_view path);

    void logIn();
    void followTutorial();

    void collectRewards();
    void signIn();
    void claimIdleRewards();
    void claimTasksAndAchievements();
    void claimChapterAwards();
    void openBoxes();
    void takeBoxOpened();

    void upgrade();
    void wearBest();
    void resolveSpares();
    void strengthen();
    void buyTalents();
    void goHome();

    /// False when the energy is short, or every chapter is won. He reads his strength first.
    bool startRun();
    void readStrength();
    void fight();
    void watchFight(int chapter);

    playtest::Player& player;
    const Habits& habits;
    Diary& diary;
    std::string pictures;
};
