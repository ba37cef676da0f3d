#include "playtest/Mash.h"

#include <map>

#include <nlohmann/json.hpp>

#include "core/log/DebugLogSwitch.h"
#include "engine/content/Json.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Ui.h"
#include "level/LevelManger.h"
#include "playtest/Autoplay.h"
#include "playtest/Player.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"

using namespace engine;

namespace playtest {
namespace {

constexpr float kShareOnControls = 0.8f;
constexpr float kShareOfDrags = 0.2f;
constexpr float kLongestGesture = 0.4f;
constexpr float kLongestPause = 0.3f;

constexpr int kTouchesToHome = 150;
constexpr double kSettleSeconds = 0.6;
/// A way out that was taken this often and still left the player elsewhere leads in a circle.
constexpr int kTriesOfOneWayOut = 3;
constexpr float kShareOfRandomWaysOut = 0.6f;
/// After this many touches a random one comes now and then, in case the sure ways lead in a circle.
constexpr int kSureTouches = 30;
constexpr float kShareOfWandering = 0.3f;
constexpr size_t kControlsNamed = 12;
/// Where a fight cannot be given up, as in the tutorial, it is played for this long at a time.
constexpr double kFightSeconds = 20;

// What closes a panel, gives up a fight or opens the home page, the surest first.
constexpr std::string_view kWaysOut[] = {
    "QuitBtn", "CloseBtn",  "BtnClose",   "closeBtn",  "Close",   "CloseText", "CloseUpView",
    "BackBtn", "CancelBtn", "AbandonBtn", "ReturnBtn", "StopBtn", "BtnMain",   "BtnWechatLogin",
};
constexpr std::string_view kHomePage = "MainPanel/BtnStartGame";

/// Whether a touch at that point reaches a node that `is`, through the node it lands on or one of its parents.
bool touchReaches(Vec2 point, const std::function<bool(const Node&)>& is) {
    const Graphic* hit = Ui::get().hit(point);
    for (const Node* node = hit ? &hit->node() : nullptr; node; node = node->parent())
        if (is(*node))
            return true;
    return false;
}

/// The hidden switch of the developer's overlay, which a player does not know of, and whose window takes the touches
/// beneath it.
bool isDeveloperSwitch(const Node& control) {
    return control.get<DebugLogSwitch>();
}

Vec2 anywhere(RandomStream& random) {
    while (true) {
        const float x = random.unit();
        if (const Vec2 point = Vec2(x, random.unit()) * kScreenSize; !touchReaches(point, isDeveloperSwitch))
            return point;
    }
}

/// Whether a touch at its middle would reach it.
bool uncovered(const Node& control) {
    return touchReaches(screenPoint(control), [&](const Node& node) { return &node == &control; });
}

std::vector<const Node*> showingControls() {
    std::vector<const Node*> controls;
    for (const Button* button : Scene::get().root().getAllBelow<Button>())
        if (button->active() && isOnScreen(screenPoint(button->node())) && !isDeveloperSwitch(button->node()))
            controls.push_back(&button->node());
    return controls;
}

Vec2 aim(RandomStream& random) {
    const std::vector<const Node*> controls = showingControls();
    if (controls.empty() || random.unit() > kShareOnControls)
        return anywhere(random);
    return screenPoint(*controls[random.range(0, int(controls.size()))]);
}

/// A scene of a test's own, without the game's manager, has no home page to go back to.
bool hasHomePage() {
    return findVisible("GameManager");
}

bool atHome() {
    const Node* start = Scene::get().name() == "Main" ? findVisible(kHomePage) : nullptr;
    return start && uncovered(*start);
}

void failOnNegative(const std::string& path, const Json& value) {
    if (value.is_number() && value.get<double>() < 0)
        throw Failure(fmt::format("the balance {} is {}", path, value.dump()));
}

/// No currency, and no count of anything in the bag, is ever below zero.
void checkBalances() {
    const auto saved = savedJson("userItemInfo");
    const Json wallet = saved ? parseJson(*saved, "userItemInfo") : Json::object();
    for (const auto& [name, value] : wallet.items())
        failOnNegative("userItemInfo/" + name, value);
    for (const char* kind : {"items", "equips"}) {
        const std::string path = fmt::format("Goods_GoodsCenterManager/{}", kind);
        const auto bag = savedJson(path);
        const Json goods = bag ? parseJson(*bag, path) : Json::array();
        for (size_t i = 0; goods.is_array() && i < goods.size(); ++i)
            failOnNegative(fmt::format("{}/{}/itemCount", path, i), goods[i].value("itemCount", Json(0)));
    }
}

std::string describeControls(const std::vector<const Node*>& controls) {
    std::string names;
    for (size_t i = 0; i < std::min(controls.size(), kControlsNamed); ++i)
        names += (i ? ", " : "") + controls[i]->path();
    return names.empty() ? "none" : names;
}

/// Walks back to the home page by touches, as a player who wants out would: closes, gives up and goes back, and where
/// nothing says so, tries what is showing.
class WayHome {
public:
    explicit WayHome(Player& player) : player(player) {}

    void walk() {
        for (int touch = 0; touch < kTouchesToHome; ++touch) {
            if (atHome())
                return;
            checkBalances();
            step(touch < kSureTouches ? 0 : kShareOfWandering);
            player.wait(kSettleSeconds);
        }
        if (atHome())
            return;
        std::vector<const Node*> reachable = showingControls();
        std::erase_if(reachable, [](const Node* control) { return !uncovered(*control); });
        throw Failure(
            fmt::format("after {} touches the home page is still out of reach: the scene is {}, and the "
                        "controls that can be touched are {}",
                        kTouchesToHome, Scene::get().name(), describeControls(reachable)));
    }

private:
    void step(float wandering) {
        std::vector<const Node*> controls = showingControls();
        std::erase_if(controls,
                      [](const Node* control) { return !uncovered(*control) || control->path().ends_with(kHomePage); });
        const Node* way = bestWayOut(controls);
        if (way && player.random().unit() >= wandering) {
            ++tries[way->path()];
            player.tap(screenPoint(*way));
        } else if (!way && isFighting()) {
            autoplayFor(player, kFightSeconds);
        } else if (!controls.empty() && player.random().unit() < kShareOfRandomWaysOut) {
            player.tap(screenPoint(*controls[player.random().range(0, int(controls.size()))]));
        } else {
            player.tap(anywhere(player.random()));
        }
    }

    static bool isFighting() {
        const LevelManger* fight = LevelManger::instance.get();
        return fight && fight->tkItem && !findVisible("FinishPanel") && !findVisible("ResurPanel");
    }

    /// A way out that has been taken too often already is left to the random touches.
    const Node* bestWayOut(const std::vector<const Node*>& controls) {
        for (std::string_view name : kWaysOut)
            for (const Node* control : controls)
                if (control->name == name && tries[control->path()] < kTriesOfOneWayOut)
                    return control;
        return nullptr;
    }

    Player& player;
    std::map<std::string, int> tries;
};

}  // namespace

void mashFor(Player& player, double seconds) {
    RandomStream& random = player.random();
    const double end = GameTime::get().realNow() + seconds;
    while (GameTime::get().realNow() < end) {
        const Vec2 start = aim(random);
        if (random.unit() < kShareOfDrags) {
            const Vec2 goal = anywhere(random);
            const float moving = random.range(0.f, kLongestGesture);
            player.drag(start, goal, moving, random.range(0.f, kLongestGesture));
        } else {
            player.tap(start);
        }
        // Squared, so that many touches follow each other at once: that is where double presses hide.
        player.wait(kLongestPause * std::pow(random.unit(), 2));
        checkBalances();
    }
    if (hasHomePage())
        WayHome(player).walk();
}

}  // namespace playtest
