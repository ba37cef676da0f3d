#include <gtest/gtest.h>

#include "app/Game.h"
#include "host/ScriptedHost.h"
#include "profile/MyGameMgr.h"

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

}  // namespace
