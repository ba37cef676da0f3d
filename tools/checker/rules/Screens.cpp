// The fight's scene is built as its director expects, and each panel keeps off the touches that it has to.

#include "checker/Specimen.h"
#include "checker/Topics.h"
#include "core/ui/UIPanelNames.h"
#include "engine/ui/Graphic.h"
#include "level/LevelManger.h"
#include "level/MapMgr.h"
#include "level/UILevelMgr.h"

using namespace engine;
using namespace UIPanelNames;

namespace checker {
namespace {

/// A mouse click takes about a tenth of a second, and a hold should not wait for long.
constexpr float kShortestTapWindow = 0.12f, kLongestTapWindow = 0.3f;
// The time has to be longer than this, not equal to it: a timeToLeaveAttack of 0.3 is a fault.
constexpr float kBlowSeconds = 0.3f;

/// Nothing beneath these may be touched: not the stick, and not the hub's tabs.
constexpr const char* kModalPanels[] = {ResurPanel,
                                        FinishPanel,
                                        StopPanel,
                                        Stop_2Panel,
                                        RandomSkillPanel,
                                        "SkillInfoPanel",
                                        EquipBagTipsPanel,
                                        EquipStrengthenPanel,
                                        EquipStrengthenShortPanel,
                                        EquipResolvePanel,
                                        EquipDetailsPanel,
                                        "SettingUpPanel",
                                        ShopGetRewards,
                                        TaskPanel,
                                        SevenDaySignPanel,
                                        OnHookPanel,
                                        MoneyPanel,
                                        JewelPanel,
                                        PowerPanel,
                                        InsufficientPanel,
                                        ShowGetItemsPanel,
                                        GoldEffectPanel,
                                        DiamondEffectPanel,
                                        PowerEffectPanel,
                                        "RewardVideoADBg"};

// Each call builds a new Specimen, so callers keep it in a variable for as long as they use nodes
// from it.
Specimen panel(std::string_view name) {
    return Specimen(fmt::format("Prefabs/UIPrefabs/{}", name));
}

// With anchors at the parent's corners and no offsets, a node has its parent's size whatever that
// is. The comparison is exact, so an inset of a single unit fails. hasRect comes first because the
// other tests need a rect.
bool fillsItsParent(const Node& node) {
    return node.hasRect() && node.rect().anchorMin() == Vec2(0) && node.rect().anchorMax() == Vec2(1) &&
           node.rect().offsetMin() == Vec2(0) && node.rect().offsetMax() == Vec2(0);
}

// Every node on the way down has to fill its parent, so the graphic that finally blocks covers the
// whole of the first node. A root without a graphic passes through an active, full-size child that
// blocks, but not through one that is inset by 10.
bool blocksAllTouches(const Node& node) {
    const Graphic* graphic = node.get<Graphic>();
    // An inactive child is passed over, since it takes no touches until something shows it.
    const auto doesItInstead = [](const Node& child) { return child.active() && blocksAllTouches(child); };
    return fillsItsParent(node) &&
           ((graphic && graphic->blocksTouches) || std::ranges::any_of(node.children(), doesItInstead));
}

void checkFightScene(Report& report) {
    const Specimen scene("Scenes/Level");
    LevelManger& director = scene.root().at<LevelManger>("LevelManger");
    // The comparison is exact, so even a slight offset, turn or scale on either node is a fault.
    for (const Node* node : {&director.node(), &scene.root().at<MapMgr>("MapMgr").node()})
        report.require(
            node->localPosition() == kZero && node->localRotation() == kNoRotation && node->localScale() == Vec3(1),
            scene.placeOf(*node), "belongs at the origin, neither turned nor scaled");
    scene.root().visit([&](Node& node) {
        // The equality works both ways: a node named "Canvas" without a UILevelMgr is a fault, and
        // so is a UILevelMgr on a node with another name.
        report.require((node.name == "Canvas") == (node.get<UILevelMgr>() != nullptr), scene.placeOf(node),
                       "the node with the UILevelMgr, and no other, is named \"Canvas\"");
    });

    const Json fields = fieldsOf(director);
    const std::string place = scene.placeOf(director.node());
    // Reading the value into a float lets a 0.12 in the scene equal the constant, so both bounds
    // belong to the allowed window.
    const float tapWindow = fields.at("stickToMoveTm");
    report.require(tapWindow >= kShortestTapWindow && tapWindow <= kLongestTapWindow, place,
                   "stickToMoveTm cannot tell a click from a hold");
    report.require(fields.at("timeToLeaveAttack") > kBlowSeconds, place, "timeToLeaveAttack has to outlast a blow");
}

/// These buttons are wired, but lead nowhere that a player should go.
void checkHiddenButtons(Report& report) {
    for (const auto& [name, path] :
         {std::pair{FightPanel, "LevelMoneyBg/MoneyAdd"}, {MainPanel, "Left/BtnPopularize/PopularizeIcon"}}) {
        // Held by name because the button is a reference into this tree, and has to stay valid
        // until it is reported.
        const Specimen screen = panel(name);
        const Node& button = screen.root().at(path);
        report.require(!button.active(), screen.placeOf(button), "has to stay hidden");
    }
}

// Three rules meet here: a modal panel has to catch touches over its whole area, the mask of the
// top panel has to do so and lie above the tabs, and a hint must not catch any.
void checkBlocking(Report& report) {
    for (const char* name : kModalPanels) {
        const Specimen modal = panel(name);
        report.require(blocksAllTouches(modal.root()), modal.placeOf(modal.root()), "lets touches through");
    }

    const Specimen top = panel(TopPanel);
    const Node& mask = top.root().at("UpTalentMask");
    // Among siblings the later one lies on top, so the mask needs the higher index. Both are
    // looked up directly below the root, which is what makes their indices comparable: a mask at 4
    // covers a menu at 3, but not one at 5.
    report.require(blocksAllTouches(mask) && mask.siblingIndex() > top.root().at("BottomMenu").siblingIndex(),
                   top.placeOf(mask), "has to cover the tabs");

    const Specimen hint = panel(HintPanel);
    // Looks at every Graphic in the tree, since one small blocking picture is enough to swallow a
    // touch meant for what lies beneath the hint.
    for (const Graphic* graphic : hint.root().getAllBelow<Graphic>())
        report.require(!graphic->blocksTouches, hint.placeOf(graphic->node()), "a hint blocks nothing");
}

}  // namespace

void checkScreens(Report& report) {
    checkFightScene(report);
    checkHiddenButtons(report);
    checkBlocking(report);
}

}  // namespace checker
