/*
 * Loads a chapter's map and finds places in it by level number. `Init` has to run first: it
 * instantiates the map and fills `places` with its `Lv` nodes, and `actLevIdxList` with the
 * positions of those that count as levels. Because places of other types can lie between, level
 * numbers have to go through `placeOf`. Scenery is added to the places as the hero advances, and
 * removed once he is two levels past it.
 */
#include "level/MapMgr.h"

#include "combat/hero/PathFollower.h"
#include "combat/hero/TufkaItem.h"
#include "config/ContentPaths.h"
#include "core/ResManager.h"
#include "core/curves/UnitGenerateCurve.h"
#include "core/log/Debugger.h"
#include "engine/content/ContentError.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int kLevelSceneType = 1;
/// As many as a chapter's look could have: its sky and its camera's profile are chosen by it.
constexpr int kMostLooks = 99;

/// Stands a figure on the trigger, if the place has that trigger.
void addMarker(Node& place, std::string_view triggerName, std::string_view markerName) {
    constexpr float kLift = 0.5f;
    if (const Node* trigger = place.find(triggerName))
        if (const Template* marker = ResManager::LoadExtraPrefab(markerName))
            instantiate(*marker, &place).setPosition(trigger->position() + kUp * kLift);
}

MapMgr::Nodes childrenOf(const Node* parent) {
    return parent ? parent->childList() : MapMgr::Nodes();
}

}  // namespace

// Takes the highest `level_id` and not the number of rows; a chapter without rows gives 0.
int MapMgr::GetCurMaxLevel(int chapter) {
    int last = 0;
    for (const CfgLevel& row : CfgLevel::rows())
        if (row.chapter_id == chapter)
            last = std::max(last, row.level_id);
    return last;
}

void MapMgr::Init(int chapter, int level) {
    const CfgLevel* row = CfgLevel::of(chapter, level);
    if (!row)
        throw MissingRow(fmt::format("{}: no row for level {} of chapter {}",
                                     GameCfgDataBase::fileOf(CfgLevel::GetFilePath()), level, chapter));
    const Template* source = ResManager::FindMapPfb(row->map_node);
    if (!source)
        row->refuse("map_node", row->map_node, "the name of a map in Prefabs/Map/");
    levelRow = row;
    // Must be set before the places are added, because `rowOf` filters by it when it tells their
    // types.
    curChapter = chapter;
    lookNumber = std::to_string(row->iconNumber(kMostLooks));
    curMapNode = instantiate(*source, &node());
    curMapNode->name = row->map_node;
    curMapNode->setLocalPosition(kZero);

    // The places are looked up by name so that they are stored in the order of their numbers,
    // whatever the order of the children. A missing number is skipped, and one above the child
    // count is not looked for.
    for (int i = 1; i <= curMapNode->childCount(); ++i)
        if (Node* place = curMapNode->find(fmt::format("Lv{}", i)))
            addPlace(*place);
    PreLoadNextMap(level);
}

// A node without a row is logged and treated as a plain level, so it still gets a level number.
// The substitute is static because a reference to it is returned.
const CfgLevelInfo& MapMgr::rowOf(std::string_view nodeName) const {
    const CfgLevelInfo* row = CfgLevelInfo::findIf(
        [&](const CfgLevelInfo& info) { return info.chapter_id == curChapter && info.node_name == nodeName; });
    if (row)
        return *row;
    Debugger::Log("加载数据错误");
    static const CfgLevelInfo bareLevel = [] {
        CfgLevelInfo info;
        info.id = 1;
        info.scene_type = kLevelSceneType;
        return info;
    }();
    return bareLevel;
}

int MapMgr::GetPreNodeActCount() const {
    return int(std::ranges::count_if(CfgLevelInfo::rows(),
                                     [this](const CfgLevelInfo& row) { return row.chapter_id < curChapter; }));
}

void MapMgr::addPlace(Node& place) {
    if (GetMapTypeByNodeName(place.name) == kLevelSceneType)
        actLevIdxList.push_back(places.size());
    places.emplace_back(place);
    addMarker(place, "Trig_Skill", "NPC_cfd");
    addMarker(place, "Trig_Jump", "NPC_qtd");
}

// Turns a level number, counted from 1, into an index of `places`: with {0, 2}, level 2 gives 2.
// Numbers outside the list throw.
size_t MapMgr::placeOf(int level) const {
    if (level < 1 || level > std::ssize(actLevIdxList))
        throw ContentError(fmt::format("the map \"{}\"", curMapNode ? curMapNode->name : ""),
                           fmt::format("there is no level {}", level));
    return actLevIdxList[size_t(level - 1)];
}

void MapMgr::PreLoadNextMap(int level) {
    // `OnEnterLv` asks for the level after the one entered, which doesn't exist on the last one;
    // `placeOf` would throw for it.
    if (level > std::ssize(actLevIdxList))
        return;
    // Goes on from where the last call stopped, so no place is filled twice, and takes in places
    // between levels. With {0, 2}, level 1 loads place 0, and level 2 then loads places 1 and 2.
    for (; curMapNodeIdx <= placeOf(level); ++curMapNodeIdx)
        loadScenery(*places[curMapNodeIdx], level);
}

void MapMgr::loadScenery(Node& place, int level) {
    const std::string& name = GetMapResNameByNodeName(place.name);
    const Template* source = name.empty() ? nullptr : ResManager::LoadMapPfb(name, ContentPaths::kMapPieces);
    // A place without a scenery name, or whose piece isn't found, stays as the map has it.
    if (!source)
        return;
    Node& piece = instantiate(*source, &place);
    piece.name = name;
    piece.setLocalPosition(kZero);
    piece.setLocalRotation(kNoRotation);
    // The piece is filed under the level it was loaded for, which is what `CheckDespawnMap` goes
    // by later.
    curChapterMapList.push_back({level, piece});
}

void MapMgr::CheckDespawnMap() {
    // The level just left is kept, the one before it goes: entering 5 removes what was loaded for
    // 3. On levels 1 and 2 the number is below 1 and nothing matches.
    DespawnMap(GetCurMapListMapObjs(Fight::get().curLevel - 2));
}

void MapMgr::DespawnMap(const Nodes& pieces) {
    // `pieces` is a list of its own, so erasing from `curChapterMapList` doesn't disturb the loop.
    // The entry goes before the node is destroyed, while the two references can still be compared.
    for (const Ref<Node>& piece : pieces) {
        std::erase_if(curChapterMapList, [&](const MapData& loaded) { return loaded.mapObj == piece; });
        piece->destroy();
    }
}

MapMgr::Nodes MapMgr::GetCurMapListMapObjs(int level) const {
    Nodes pieces;
    for (const MapData& piece : curChapterMapList)
        if (piece.level == level)
            pieces.push_back(piece.mapObj);
    return pieces;
}

int MapMgr::GetSkyBoxMatIdx(int most) const {
    if (!levelRow)
        throw std::logic_error("MapMgr: the chapter's look is asked for before its map is loaded");
    return levelRow->iconNumber(most);
}

// A level without one of these groups gets an empty list, which also clears the nodes of the level
// before.
void MapMgr::UpdateCurLvNodes(int lv) {
    const Node& level = levelNode(lv);
    curLvMonsterNodeList = childrenOf(level.find("MonsterNode"));
    curLvMonsterEliteNodeList = childrenOf(level.find("MonsterEliteNode"));
    curLvBossNodeList = childrenOf(level.find("BossNode"));
}

Node& MapMgr::GetCurLevBorders() const {
    return levelNode(Fight::get().curLevel).at("borders");
}

float MapMgr::GetCurLvHeight(int level) const {
    // A level past the last gives 0 instead of the exception that `placeOf` would throw; one below
    // 1 still throws.
    return level > std::ssize(actLevIdxList) ? 0 : levelNode(level).localPosition().y;
}

Node& MapMgr::GetTrigExitLvTsf(int level) const {
    // The trigger's name carries the level number, not the place's: level 2 needs `Trig_Exit_2`
    // even if it lies in `Lv3`.
    return levelNode(level).at(fmt::format("Trig_Exit_{}", level));
}

Pose MapMgr::GetCurLevelExitPos(int level) const {
    const Node& exit = GetTrigExitLvTsf(level);
    return {exit.position(), exit.rotation()};
}

// Looks in the level's own place first and then in the one after it, which may be a place between
// levels or the next level. The last place has none after it, so the result can be null.
Node* MapMgr::findOnWayOut(int level, std::string_view name) const {
    const size_t own = placeOf(level);
    Node* found = places[own]->find(name);
    return found || own + 1 == places.size() ? found : places[own + 1]->find(name);
}

int MapMgr::GetCurPlaneJumpCt(int level) const {
    const Node* jump = GetTrigJumpTsf(level);
    // 0 means no jump, 1 a trigger directly under the level's own node, and 2 one that lies
    // elsewhere.
    return !jump ? 0 : jump->parent() == &levelNode(level) ? 1 : 2;
}

void MapMgr::StartCurve(TufkaItem& hero, int level) const {
    Node* jump = findOnWayOut(level, "MapSptNd");
    if (!jump)
        throw ContentError(fmt::format("the map \"{}\"", curMapNode->name),
                           fmt::format("there is no MapSptNd after level {}", level));
    UnitGenerateCurve& curve = jump->require<UnitGenerateCurve>();
    // The order matters: the curve is started first, then its waypoints go to the hero's follower,
    // and he sets off last, when the path is complete.
    curve.StartCurve(jump->position());
    PathFollower& follower = hero.GetPathFollower();
    follower.followPath = jump->require<PathTrack>();
    follower.SetPoints(curve.waypoints);
    hero.StartCurve();
}

// Goes by the node names alone and not through `placeOf`, so level 3 means `Lv3/Trig_EnterLv_3`. A
// missing mark gives an empty result, not an exception.
std::optional<Vec3> MapMgr::GetCurLevelEnterPos(int level) const {
    const Node* mark = curMapNode->find(fmt::format("Lv{0}/Trig_EnterLv_{0}", level));
    return mark ? std::optional(mark->position()) : std::nullopt;
}

// Level 2 with `idx` 1 looks for `Lv2/map_1_2/tiaotia_1/jumpPt`. The `map_1_` part is fixed
// whatever the chapter, and the caller has to expect null.
Node* MapMgr::GetPlaneJumpTsf(int level, int idx) const {
    return curMapNode->find(fmt::format("Lv{0}/map_1_{0}/tiaotia_{1}/jumpPt", level, idx));
}

Node* MapMgr::GetPlaneHighPt(int level, int idx) const {
    return curMapNode->find(fmt::format("Lv{0}/map_1_{0}/highPt{1}", level, idx));
}
