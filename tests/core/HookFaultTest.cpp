#include "config/tables/GeneralTables.h"
#include "core/CoreTest.h"
#include "core/events/EventMgr.h"
#include "engine/java/Host.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Pointer.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr int kNoSuchRow = 424242;

/// Runs `fault` in the hook that `trapped` names.
std::string trapped;
Callback fault;
void spring(std::string_view hook) {
    if (hook == trapped)
        fault();
}

struct Trap : Component {
    void onCreate() override { spring("create"); }
    void onStart() override { spring("start"); }
    void onPhysicsStep() override { spring("physics step"); }
    void onFrame() override { spring("frame"); }
};

Node& build(std::string_view json, Node* parent = nullptr) {
    return instantiate(*Template::parse(json, "Test.json"), parent);
}

class Answer : public HostCallback {
public:
    Answer() : HostCallback("test.Answer") { bind("answer", &Answer::answer); }

private:
    void answer() { spring("host callback"); }
};

Routine waitThenSpring() {
    co_await nextFrame();
    spring("routine");
}

/// Sets things up so that the hook of that name runs during the next few frames.
struct Hook {
    const char* name;
    Callback arm;
    bool setsUp = false;  ///< a step that sets the scene up, which the fault names so
    const char* step = "";
};

class HookFaults : public CoreTest, public testing::WithParamInterface<Hook> {
protected:
    HookFaults() {
        ComponentTypes::get().add<Trap>();
        write("Scenes/Trapped.json", R"({"children": [{"Trap": {}}]})");
        trapped = GetParam().name;
    }

    /// Arms the hook to throw, and tells how many of three frames got as far as drawing.
    int playWith(Callback thrower) {
        fault = std::move(thrower);
        GetParam().arm();
        int drawn = 0;
        for (int frame = 0; frame < 3; ++frame)
            runner.frame(1.0 / framesPerSecond, [&] { ++drawn; });
        return drawn;
    }
};

TEST_P(HookFaults, AMissingRowOrAHalfMadeSetUpEndsTheGameAndAnyOtherExceptionOnlyItsHookToldOnce) {
    if (GetParam().setsUp) {
        // What a set-up leaves half made would meet every later frame: the game ends, naming the scene and the step.
        EXPECT_THAT([this] { playWith([] { throw std::runtime_error("out of ink"); }); },
                    testing::ThrowsMessage<HalfMade>(testing::MatchesRegex(fmt::format(
                        R"(the scene "[A-Za-z]*" is half made: .*{}.* threw: out of ink)", GetParam().step))));
    } else {
        EXPECT_EQ(playWith([] { throw std::runtime_error("out of ink"); }), 3);
        EXPECT_THAT(takeExceptions(), ElementsAre(HasSubstr("out of ink")));
    }
    EXPECT_THAT(takeExceptions(), ElementsAre());

    EXPECT_THAT([this] { playWith([] { CfgCommon::byId(kNoSuchRow); }); },
                testing::ThrowsMessage<MissingRow>(HasSubstr("CfgCommon has no row 424242")));
    EXPECT_THAT(takeExceptions(), ElementsAre());
}

const Hook kHooks[] = {
    {"create", [] { SceneLoader::get().load("Trapped"); }, true, "Trap on .* as it was created"},
    {"start", [] { build(R"({"Trap": {}})"); }, true, "Trap on .* in its first frame"},
    {"physics step", [] { build(R"({"Trap": {}})"); }},
    {"frame", [] { build(R"({"Trap": {}})"); }},
    {"scene", [] { SceneLoader::get().load("Trapped").onComplete = [] { spring("scene"); }; }, true,
     "the end of its loading"},
    {"timer", [] { Scene::get().sceneOwner().every(0.01f, [] { spring("timer"); }); }},
    {"tween",
     [] {
         Node& node = Scene::get().create("mover");
         Scene::get().sceneOwner().sequence().then(node.moveTo({1, 0, 0}, 0.01f)).call([] { spring("tween"); });
     }},
    {"routine", [] { build(R"({"Trap": {}})").require<Trap>().start(waitThenSpring()); }},
    {"button",
     [] {
         Node& canvas = build(R"({"Canvas": {}})");
         Node& button = build(R"({"rect": {"size": 200}, "Image": {}, "Button": {}})", &canvas);
         button.require<Button>().clicked.connect(button, [] { spring("button"); });
         const Vec2 middle = button.rect().worldBounds().center();
         Pointer::get().press(middle);
         Pointer::get().release(middle);
     }},
    {"host callback", [] { Host::get().post(std::make_shared<Answer>(), "answer"); }},
    {"event",
     [] {
         EventMgr::AddListener(EventTypes::StartGame, Scene::get().sceneOwner(), [] { spring("event"); });
         Scene::get().sceneOwner().after(0.01f, [] { EventMgr::DispatchEvent(EventTypes::StartGame); });
     }},
};

INSTANTIATE_TEST_SUITE_P(, HookFaults, testing::ValuesIn(kHooks), [](const testing::TestParamInfo<Hook>& hook) {
    std::string name = hook.param.name;
    std::erase(name, ' ');
    return name;
});

/// Saves in each set-up step that it is given: the first one saves "kept" and is over, the next one saves "lost" and
/// throws, leaving the scene half made.
int setUpSteps = 0;
void saveInSetUp() {
    if (setUpSteps++ == 0) {
        SaveStore::get().save("kept", 1);
        return;
    }
    SaveStore::get().save("lost", 1);
    throw std::runtime_error("out of ink");
}

/// Saves in its *created* or in its *first frame*, as `hook` says.
struct Keeper : Component {
    void describe(Fields& fields) override { fields("hook", hook); }
    void onCreate() override {
        if (hook == "create")
            saveInSetUp();
    }
    void onStart() override {
        if (hook == "start")
            saveInSetUp();
    }
    std::string hook;
};

/// A set-up step that saves and is over, then in the same frame one that saves and is half made. A *created* that
/// saves is of a disabled component, so that no *enabled* ends between the two.
struct HalfMadeStep {
    const char* step;
    Callback arm;
};

void PrintTo(const HalfMadeStep& halfMade, std::ostream* out) {
    *out << halfMade.step;
}

class SetUpSaves : public CoreTest, public testing::WithParamInterface<HalfMadeStep> {
protected:
    SetUpSaves() {
        ComponentTypes::get().add<Keeper>();
        write("Scenes/Kept.json",
              R"({"children": [{"Keeper": {"hook": "create", "enabled": false}}, {"Keeper": {"hook": "create"}}]})");
        write("Scenes/KeptOnce.json", R"({"children": [{"Keeper": {"hook": "create", "enabled": false}}]})");
        setUpSteps = 0;
    }
};

TEST_P(SetUpSaves, AStepThatIsOverKeepsItsSavesAndTheOneThatIsHalfMadeIsPutBack) {
    GetParam().arm();
    EXPECT_THAT([this] { frames(3); }, testing::ThrowsMessage<HalfMade>(HasSubstr(GetParam().step)));
    EXPECT_EQ(setUpSteps, 2);
    EXPECT_TRUE(SaveStore::get().contains("kept"));
    EXPECT_FALSE(SaveStore::get().contains("lost"));
}

const HalfMadeStep kHalfMadeSteps[] = {
    {"as it was created", [] { SceneLoader::get().load("Kept"); }},
    {"in its first frame",
     [] {
         build(R"({"Keeper": {"hook": "start"}})");
         build(R"({"Keeper": {"hook": "start"}})");
     }},
    {"the end of its loading", [] { SceneLoader::get().load("KeptOnce").onComplete = saveInSetUp; }},
};

INSTANTIATE_TEST_SUITE_P(, SetUpSaves, testing::ValuesIn(kHalfMadeSteps),
                         [](const testing::TestParamInfo<HalfMadeStep>& step) {
                             std::string name = step.param.step;
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
