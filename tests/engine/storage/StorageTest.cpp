/*
 * Runs a real engine over a scratch folder, restarts it, harms its files between runs and checks
 * what the player gets back. Saved values reach profile.db as a frame or the engine ends, and the
 * checks read them through the store or straight from the database. Restored values come from
 * profile.good.db, a copy of the profile that an earlier start found. Many tests begin with
 * playTwice(), which leaves gold at 200 in the profile and 100 in the good copy, so the number
 * that comes back tells which file it came from.
 */
#include <csignal>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/Engine.h"
#include "engine/java/Host.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Database.h"
#include "engine/storage/Storage.h"
#include "support/ScratchFolder.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;
namespace fs = std::filesystem;

namespace {

// The member initialisers double as defaults for loading: a key that the stored text lacks leaves
// its member as built, so a record with just guid 4 loads with power 0, the name "剑" and no
// extras.
struct Piece {
    std::int64_t guid = 0;
    float power = 0;
    std::string name = "剑";
    std::vector<int> extras;

    void describe(Fields& fields) { fields("guid", guid)("power", power)("name", name)("extras", extras); }
    bool operator==(const Piece&) const = default;
};
using Bag = std::vector<Piece>;

/// Saves as the scene ends.
struct Farewell : Component {
    void onDestroy() override { SaveStore::get().save("farewell", true); }
};

/// The host's answer that a video was watched to its end: it pays the reward.
struct VideoWatched : HostCallback {
    VideoWatched() : HostCallback("test.VideoListener") { bind("onReward", &VideoWatched::reward); }
    void reward(std::int32_t diamonds) { SaveStore::get().save("diamonds", diamonds); }
};

/// While it lives, no file of this process grows past `bytes`: a disk that is nearly full.
class FullDisk {
public:
    // Lowers the soft limit alone, since a process without privileges could not raise the hard one
    // again in the destructor. SIGXFSZ must be ignored first: its default action ends the process,
    // while ignored it lets the write return an error.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{bytes, usual.rlim_max};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &usual); }

private:
    rlimit usual{};
};

class StorageTest : public testing::Test {
protected:
    StorageTest() { Log::printFrom(LogLevel::Off); }

    // Ends the engine before it, if any, so that its last writes are done before the folder is
    // opened again. When open() throws, game still holds an engine, which the next start() or
    // quit() ends.
    void start() {
        quit();
        game.emplace();
        Storage::get().open(folder.path());
    }
    void quit() { game.reset(); }
    void frames(int count = 1) {
        while (count-- > 0)
            game->frame(0.02);
    }
    static SaveStore& store() { return SaveStore::get(); }
    // Taking a notice clears it, so a second call gives nullopt unless something new has happened.
    static std::optional<StorageNotice> notice() { return Storage::get().takeNotice(); }

    /// Leaves a profile with 200 gold and a full bag, whose last good copy has 100 gold.
    void playTwice() {
        start();
        store().save("gold", 100);
        store().save("bag", Bag(300));
        // Ends the first run, which writes gold 100 and the bag; the good copy is made from that
        // profile. The gold 200 below reaches the profile alone.
        start();
        store().save("gold", 200);
        quit();
    }
    void edit(const std::string& sql) { Database(folder / "profile.db", Database::Access::Write).run(sql); }
    // Gives the raw stored text, so a string keeps its JSON quotes, and an empty string when no
    // row has the key. It shows what is committed, even while a game runs with newer values in
    // memory.
    std::string onDisk(const std::string& key, const std::string& file = "profile.db") {
        std::string found;
        Database(folder / file, Database::Access::Inspect)
            .run("SELECT value FROM save WHERE key = ?", {key}, [&](std::string_view value, auto) { found = value; });
        return found;
    }

    // Declared before game and so destroyed after it: the engine's last write still finds the
    // folder.
    ScratchFolder folder;
    std::optional<Engine> game;
};

TEST_F(StorageTest, SavesSnapshotsAndNeedsNoFolder) {
    game.emplace();
    Bag bag{{.guid = 1}};
    store().save("bag", bag);
    // Changed after the save but before the frame, so the 1 loaded below shows that save() keeps
    // the value as it was at the call.
    bag[0].guid = 2;
    frames();

    EXPECT_EQ(store().load<Bag>("bag").at(0).guid, 1);
    EXPECT_EQ(store().load("gold", 7), 7);
    EXPECT_FALSE(store().contains("gold"));
    EXPECT_THAT([] { store().load<int>("gold"); }, ThrowsMessage<StorageError>(HasSubstr("gold")));
}

TEST_F(StorageTest, ValuesSurviveARestartExactly) {
    // Values that careless storage would bend: 2^60 + 1 does not fit a double and would lose the
    // 1, 0.1f * 3 has no short decimal form, and the name mixes SQL and JSON quotes, a multibyte
    // character and a line break.
    const Piece piece{(1LL << 60) + 1, 0.1f * 3, "'); DROP TABLE save; --\"玉\n", {3, -4}};
    const std::map<int, int> progress{{1, 5}, {12, 0}};
    start();
    store().save("piece", piece);
    store().save("progress", progress);
    store().save("volume", "loud");
    Preferences::get().save("volume", 0.8f);
    start();

    EXPECT_EQ(store().load<Piece>("piece"), piece);
    EXPECT_EQ(store().load("progress", std::map<int, int>{{7, 7}}), progress);
    EXPECT_EQ(store().load<std::string>("volume"), "loud");
    EXPECT_EQ(Preferences::get().load("volume", 1.f), 0.8f);
    EXPECT_EQ(notice(), std::nullopt);
}

TEST_F(StorageTest, ARecordOfAnotherVersionLoadsWithDefaults) {
    playTwice();
    edit(R"(INSERT INTO save VALUES('piece', '{"guid":4,"dropped":true}'))");
    start();
    EXPECT_EQ(store().load<Piece>("piece"), Piece{.guid = 4});
    EXPECT_EQ(notice(), std::nullopt);
}

TEST_F(StorageTest, ADamagedFileIsSetAsideForTheLastGoodCopy) {
    const auto truncate = [&](int size) { return [&, size] { fs::resize_file(folder / "profile.db", size); }; };
    // The last case is a sound database with text in it that is not JSON. That condemns the whole
    // file, so gold falls back to 100 as well, unlike a value that parses but has the wrong shape,
    // where the other keys stay.
    const std::function<void()> damages[] = {
        truncate(0),
        truncate(50),
        truncate(3 * 4096),
        [&] { folder.write("profile.db", std::string(20000, '\xA7')); },
        [&] { edit("DROP TABLE save"); },
        [&] { edit("UPDATE save SET value = '[{' WHERE key = 'bag'"); },
    };
    std::vector<std::string> damaged;
    for (const auto& damage : damages) {
        SCOPED_TRACE(damaged.size());
        playTwice();
        damage();
        damaged.push_back(folder.read("profile.db"));
        start();
        EXPECT_EQ(notice(), StorageNotice::Restored);
        EXPECT_EQ(store().load<int>("gold"), 100);
        start();
        EXPECT_EQ(notice(), std::nullopt);
        EXPECT_EQ(store().load<Bag>("bag").size(), 300u);
    }
    // The folder lasts through all the cases, so the files set aside are numbered on, and case i
    // is file i + 1.
    for (size_t i = 0; i < damaged.size(); ++i)
        EXPECT_TRUE(folder.read(fmt::format("profile.damaged-{}.db", i + 1)) == damaged[i]) << i;
}

TEST_F(StorageTest, WithoutAGoodCopyThePlayerStartsOverAndIsTold) {
    folder.write("profile.db", "noise");
    folder.write("profile.good.db", "more noise");
    start();
    EXPECT_EQ(notice(), StorageNotice::Lost);
    EXPECT_EQ(folder.read("profile.damaged-1.db"), "noise");
    store().save("gold", 1);
    frames();
    EXPECT_EQ(onDisk("gold"), "1");
}

TEST_F(StorageTest, AValueOfTheWrongShapeIsSetAsideAndNeverBecomesTheGoodCopy) {
    playTwice();
    edit(R"(UPDATE save SET value = '[{"guid":"x"}]' WHERE key = 'bag')");
    edit(R"(INSERT INTO save VALUES('level', '"five"'))");
    start();

    // The load itself repairs. The bag comes from the good copy and counts as Restored; level has
    // no good copy, so the fallback 1 is given and it is Lost. Gold stays 200, as the other keys
    // are left alone.
    EXPECT_EQ(store().load("bag", Bag{}).size(), 300u);
    EXPECT_EQ(notice(), StorageNotice::Restored);
    EXPECT_EQ(store().load("level", 1), 1);
    EXPECT_EQ(notice(), StorageNotice::Lost);
    EXPECT_EQ(store().load<int>("gold"), 200);
    frames();
    EXPECT_EQ(onDisk("level", "profile.damaged-1.db"), R"("five")");
    EXPECT_TRUE(onDisk("bag", "profile.good.db") == onDisk("bag"));

    start();
    EXPECT_EQ(store().load("bag", Bag{}).size(), 300u);
    EXPECT_FALSE(store().contains("level"));
    EXPECT_EQ(notice(), std::nullopt);
}

TEST_F(StorageTest, AWrongShapeThatGoesUnseenForSeveralStartsIsStillRestored) {
    playTwice();
    edit(R"(UPDATE save SET value = '[{"guid":"x"}]' WHERE key = 'bag')");
    // Each start finds a changed profile, and so a reason to renew the good copy, while nothing
    // has loaded the faulty bag yet. The sound bag must outlast all three.
    for (int gold : {300, 400, 500}) {
        start();
        store().save("gold", gold);
    }

    EXPECT_EQ(store().load("bag", Bag{}).size(), 300u);
    EXPECT_EQ(notice(), StorageNotice::Restored);
    frames();
    EXPECT_EQ(onDisk("gold"), "500");
    EXPECT_TRUE(onDisk("bag", "profile.good.db") == onDisk("bag"));
}

TEST_F(StorageTest, OnAFullDiskAFrameIsWrittenWholeOrLater) {
    playTwice();
    start();
    {
        // 40'000 bytes would leave 20 for each of the 2000 pieces, less than one takes with its
        // four field names, so the commit cannot fit. Gold is saved in the same frame and has to
        // wait with the bag.
        const FullDisk disk(40'000);
        store().save("gold", 150);
        store().save("bag", Bag(2000));
        frames(3 * Storage::kFramesBetweenRetries);
    }

    EXPECT_EQ(notice(), StorageNotice::WriteFailed);
    EXPECT_EQ(onDisk("gold"), "200");
    // The held commit does not go out as soon as there is room, but at the next retry, at most
    // this many frames away.
    frames(Storage::kFramesBetweenRetries);
    EXPECT_EQ(onDisk("gold"), "150");
    EXPECT_EQ(notice(), std::nullopt);
}

TEST_F(StorageTest, AFrameThatAnExceptionCutsShortIsNotWrittenWhileEarlierOnesStillAre) {
    playTwice();
    start();
    Scene::get().create("guest").add<Farewell>();
    // A commit that a full disk holds back, for a later try.
    {
        const FullDisk disk(40'000);
        store().save("gold", 150);
        store().save("bag", Bag(2000));
        frames();
    }
    EXPECT_EQ(notice(), StorageNotice::WriteFailed);

    // The ContentError leaves the frame, and both saves are put back: gold to 150, the value still
    // waiting to be written, and not to the 200 on the disk.
    Scene::get().sceneOwner().after(0, [] {
        store().save("gold", 90);
        store().save("chest", 1);
        throw ContentError("Prefabs/Chest.json", "torn");
    });
    EXPECT_THROW(frames(), ContentError);
    EXPECT_EQ(store().load<int>("gold"), 150);
    EXPECT_FALSE(store().contains("chest"));
    // Quitting after such a fault still writes the commit held from the earlier frame, but not
    // what onDestroy() saves on the way out.
    quit();
    EXPECT_EQ(onDisk("gold"), "150");
    EXPECT_EQ(onDisk("chest"), "");
    EXPECT_EQ(onDisk("farewell"), "");

    start();
    EXPECT_EQ(store().load<Bag>("bag").size(), 2000u);
    Scene::get().create("guest").add<Farewell>();
    quit();
    EXPECT_EQ(onDisk("farewell"), "true");  // as the scene ends at an ordinary quit
}

TEST_F(StorageTest, OnlyTheCallbackThatAFaultCutsShortIsPutBackAndTheOnesBeforeItInItsFrameStand) {
    playTwice();
    start();
    Host::get().post(std::make_shared<VideoWatched>(), "onReward", {30});
    const Owner& owner = Scene::get().sceneOwner();
    owner.after(0, [] {
        store().save("gold", 250);
        store().save("claimed", 1);
    });
    owner.after(0, [] {
        // An ordinary exception ends only this callback, and the game goes on from what it saved.
        store().save("keys", 2);
        throw std::runtime_error("the key's icon is torn");
    });
    // Gold goes back to 250, which the first callback left, not to the 200 from before the frame.
    // The chest is put back too, although the guarded() call around it ended well.
    owner.after(0, [] {
        store().save("gold", 90);
        guarded([] { store().save("chest", 1); });  // a listener that it calls is a part of it
        throw ContentError("Prefabs/Chest.json", "torn");
    });
    EXPECT_THROW(frames(), ContentError);
    quit();

    EXPECT_EQ(onDisk("diamonds"), "30");
    EXPECT_EQ(onDisk("gold"), "250");
    EXPECT_EQ(onDisk("claimed"), "1");
    EXPECT_EQ(onDisk("keys"), "2");
    EXPECT_EQ(onDisk("chest"), "");
}

TEST_F(StorageTest, AWriteThatFailsLeavesNoDraftBehindUpToTheLastAtExit) {
    // The second case needs no preparation: playTwice() leaves the profile and the good copy
    // different, so the next start owes a copy.
    const std::pair<const char*, std::function<void()>> writes[] = {
        {"the profile, in place of a damaged one", [&] { folder.write("profile.db", "noise"); }},
        {"the good copy, of a changed profile", [] {}},
    };
    for (const auto& [write, prepare] : writes) {
        SCOPED_TRACE(write);
        playTwice();
        prepare();
        {
            const FullDisk disk(8'000);  // less than any profile
            start();
            frames();
            // Quits while the disk is still full, so that the tries made on the way out fail as
            // well.
            quit();
        }

        std::vector<std::string> drafts;
        for (const auto& entry : fs::directory_iterator(folder.path()))
            if (entry.path().string().find(".new") != std::string::npos)
                drafts.push_back(entry.path().filename());
        EXPECT_THAT(drafts, testing::IsEmpty());
    }
}

TEST_F(StorageTest, AGoodCopyThatCannotBeWrittenIsAWarningAndIsTriedAgain) {
    struct Obstacle {
        std::string inTheWay;  // a folder, with a file in it
        std::string named;     // where the warning begins
        std::string reason;
    };
    // The obstacle stands either where the good copy itself belongs or where the draft of the
    // earlier copy is written, so the two cases fail at different steps.
    const Obstacle obstacles[] = {
        {"profile.good.db", "profile.good.db: ", "Is a directory"},
        {"profile.earlier.db.new", "profile.earlier.db: ", "(writing profile.earlier.db.new)"},
    };
    std::vector<std::string> warnings;
    const Log::Tap tap([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning)
            warnings.push_back(line);
    });
    const auto goodGold = [&] {
        return fs::is_regular_file(folder / "profile.good.db") ? onDisk("gold", "profile.good.db") : "";
    };
    for (const auto& [obstacle, named, reason] : obstacles) {
        SCOPED_TRACE(obstacle);
        playTwice();  // so that the next start makes a good copy, of 200 gold
        fs::remove(folder / obstacle);
        folder.write(obstacle + "/in the way", "");
        warnings.clear();
        start();
        store().save("gold", 300);
        frames(3 * Storage::kFramesBetweenRetries);

        EXPECT_EQ(notice(), std::nullopt);
        EXPECT_EQ(onDisk("gold"), "300");
        ASSERT_THAT(warnings, testing::SizeIs(1));
        EXPECT_THAT(warnings[0], testing::StartsWith(folder / named));
        EXPECT_THAT(warnings[0], HasSubstr(reason));

        // Once it can be, the copy is made on the next try: not at once, as trying every frame would cost frames.
        fs::remove_all(folder / obstacle);
        frames(Storage::kFramesBetweenRetries - 1);
        EXPECT_NE(goodGold(), "200");
        frames();
        // 200 and not 300: the copy is of the profile as the start found it, although gold has
        // been saved since.
        EXPECT_EQ(goodGold(), "200");
        start();
        EXPECT_EQ(store().load<int>("gold"), 300);
        EXPECT_EQ(notice(), std::nullopt);
        EXPECT_THAT(warnings, testing::SizeIs(1));
    }
}

TEST_F(StorageTest, AReadOnlyFolderCanBePlayedAndIsWrittenOnceItCanBe) {
    playTwice();
    // Permissions do not bind root, so root plays this one as a nobody.
    constexpr uid_t kNobody = 65534;
    const uid_t user = geteuid();
    // Returns to the first user before changing modes, since the nobody does not own the files,
    // and then drops root again.
    const auto setMode = [&](int ofFolder, int ofProfile) {
        ASSERT_EQ(seteuid(user), 0);
        fs::permissions(folder.path(), fs::perms(ofFolder));
        fs::permissions(folder / "profile.db", fs::perms(ofProfile));
        ASSERT_EQ(seteuid(user == 0 ? kNobody : user), 0);
    };

    // A profile that cannot be read is an error, not damage: nothing is set aside and no older
    // progress is put in its place.
    setMode(0555, 0000);
    EXPECT_THAT([&] { start(); }, ThrowsMessage<StorageError>(HasSubstr("profile.db")));

    // The start owes the folder a good copy of 200 gold, which fails as the profile does: no warning may say that
    // progress is saved while none is.
    std::vector<std::string> warnings;
    const Log::Tap tap([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Warning)
            warnings.push_back(line);
    });
    setMode(0555, 0444);
    start();
    EXPECT_EQ(store().load<int>("gold"), 200);
    store().save("gold", 300);
    frames(Storage::kFramesBetweenRetries);
    EXPECT_EQ(notice(), StorageNotice::WriteFailed);
    EXPECT_EQ(onDisk("gold"), "200");
    ASSERT_THAT(warnings, testing::SizeIs(2));
    EXPECT_THAT(warnings[0], testing::StartsWith(folder / "profile.earlier.db: "));
    EXPECT_THAT(warnings[1], HasSubstr("progress cannot be saved for now"));
    EXPECT_THAT(warnings, testing::Each(testing::Not(HasSubstr("progress is saved"))));

    setMode(0777, 0666);
    frames(Storage::kFramesBetweenRetries);
    EXPECT_EQ(onDisk("gold"), "300");
    EXPECT_EQ(seteuid(user), 0);
}

TEST_F(StorageTest, ASecondInstanceIsRefused) {
    start();
    // EXPECT_EXIT runs this in a child process and matches what it prints to stderr. Had open()
    // succeeded, nothing would be printed and the match would fail. _exit() skips destructors, so
    // the child's copy of the game writes nothing.
    const auto startAnother = [&] {
        try {
            Storage().open(folder.path());
        } catch (const StorageError& refusal) {
            std::fputs(refusal.what(), stderr);
        }
        _exit(0);
    };
    EXPECT_EXIT(startAnother(), testing::ExitedWithCode(0), "already running");
}

TEST_F(StorageTest, AKillInMidWriteNeverPartsAPriceFromItsPurchase) {
    constexpr int kWealth = 1'000'000;
    // Spends one gold on one piece in each frame, so kWealth - gold must equal the pieces beyond
    // the first 1000. The folder stays, so a round goes on from where the last one was killed.
    const auto shopForEver = [&](int report) {
        start();
        int gold = store().load("gold", kWealth);
        for (Bag bag = store().load("bag", Bag(1000));; frames()) {
            // Tells what is committed so far, just before the next commit begins.
            const int committed = gold;
            store().save("gold", --gold);
            bag.emplace_back();
            store().save("bag", bag);
            std::ignore = write(report, &committed, sizeof committed);
        }
    };

    for (int round = 0; round < 40; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t player = fork();
        if (player == 0) {
            guarded([&] { shopForEver(channel[1]); });
            _exit(1);
        }
        // With the parent's writing end closed, read() returns 0 if the child dies early instead
        // of waiting for ever.
        close(channel[1]);
        int committed = kWealth;
        // Round 0 kills at once; round 11 waits for 11 reports and then spins 11 % 8 * 300 = 900
        // times.
        for (int purchase = 0; purchase < round; ++purchase)
            EXPECT_GT(read(channel[0], &committed, sizeof committed), 0);
        for (int spin = 0; spin < round % 8 * 300; ++spin)
            std::ignore = getppid();  // spreads the kills over the commit
        kill(player, SIGKILL);
        waitpid(player, nullptr, 0);
        close(channel[0]);

        start();
        const int gold = store().load("gold", kWealth);
        // Gold may be lower than the last report, as the child went on buying, but a higher value
        // would mean that a reported commit was lost.
        EXPECT_LE(gold, committed);
        EXPECT_EQ(kWealth - gold, int(store().load("bag", Bag(1000)).size()) - 1000);
        ASSERT_EQ(notice(), std::nullopt);
        quit();
    }
}

}  // namespace
