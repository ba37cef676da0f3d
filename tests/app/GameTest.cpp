/*
 * Checks two promises of a game's start: which mode it runs in, with and without a host
 * application, and that a start refused by its tables changes nothing in the profile folder. The
 * mode tests pass the same options and differ in whether a scripted host is connected before
 * start. The folder test compares file contents from before and after the failed start.
 */
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "app/Game.h"
#include "config/ConfigError.h"
#include "engine/storage/SaveStore.h"
#include "host/ScriptedHost.h"
#include "profile/MyGameMgr.h"
#include "support/ScratchFolder.h"

namespace {

Options hostMode() {
    Options options;
    options.switches = {{"unityMode", "false"}};
    return options;
}

TEST(Game, WithoutAHostApplicationItRunsInDeveloperModeWhateverItWasTold) {
    Game game(hostMode());
    game.start();
    EXPECT_TRUE(MyGameMgr::Instance().unityMode);
}

TEST(Game, InsideAHostApplicationItTakesTheSwitchAsGiven) {
    Game game(hostMode());
    ScriptedHost::connect();
    game.start();
    EXPECT_FALSE(MyGameMgr::Instance().unityMode);
}

/// What each file of the folder holds, by its name.
std::map<std::string, std::string> filesIn(const ScratchFolder& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        files.emplace(entry.path().filename(), folder.read(entry.path().filename()));
    return files;
}

TEST(Game, AStartThatTheTablesRefuseLeavesTheProfilesFolderByteForByte) {
    const ScratchFolder profile, noHero;
    // Three heading lines with no data after them: the table can be found, but it has no row for
    // the hero.
    noHero.write("GameConfig/CfgCharacters.csv", "\nid\n\n");  // the game needs a row for the hero
    const auto play = [&](const std::vector<std::string>& content, int gold) {
        // The game is local to the lambda, so it is destroyed before the folder is looked at, also
        // when start throws.
        Game game({.dataDir = profile.path(), .content = content, .size = {}, .switches = {{"isguide", "false"}}});
        game.start();
        engine::SaveStore::get().save("gold", gold);
        game.frame(0.02);
    };
    play({}, 100);
    play({}, 200);  // so that the next start would refresh the good copy, and what its values were before

    const std::pair<const char*, std::function<void()>> folders[] = {
        {"with a good copy to refresh", [] {}},
        {"with a damaged profile to set aside", [&] { profile.write("profile.db", "noise"); }},
    };
    for (const auto& [name, prepare] : folders) {
        SCOPED_TRACE(name);
        prepare();
        // Taken after prepare, so the damaged profile.db counts as the state to keep: "noise" must
        // still be in it afterwards.
        const std::map<std::string, std::string> before = filesIn(profile);
        EXPECT_THROW(play({noHero.path()}, 300), BrokenTable);
        EXPECT_EQ(filesIn(profile), before);
    }
}

}  // namespace
