#pragma once

#include "config/tables/LevelTables.h"
#include "engine/scene/Node.h"

class TufkaItem;

/// The chapter's map: a row of nodes "Lv1", "Lv2", ..., each a level or a link between two. Their triggers, walls and
/// spawn points are there from the start; their scenery is loaded a level ahead and destroyed two behind.
/// Levels count from 1. One that the map lacks, or a child that it has to have, is an error that names it.
class MapMgr : public engine::Component {
public:
    using Nodes = std::vector<engine::Ref<engine::Node>>;

    static inline engine::Ref<MapMgr> instance;

    /// The number of the chapter's last level.
    static int GetCurMaxLevel(int chapter);

    /// Loads the chapter's map, with the scenery up to that level.
    void Init(int chapter, int level);

    // The nodes' rows in CfgLevelInfo. A node without one counts as a level, and has no scenery.

    int GetMapTypeByNodeName(std::string_view name) const { return rowOf(name).scene_type; }
    int GetMapIndexByNodeName(std::string_view name) const { return rowOf(name).id; }
    const std::string& GetMapResNameByNodeName(std::string_view name) const { return rowOf(name).prefabs; }
    /// The nodes of all earlier chapters.
    int GetPreNodeActCount() const;

    // Scenery

    /// Loads it up to that level's node, if there is such a level.
    void PreLoadNextMap(int level);
    /// Destroys that of the level before the previous one.
    void CheckDespawnMap();
    void DespawnMap(const Nodes& pieces);
    /// What was loaded for that level: its own scenery, and that of the links before it.
    Nodes GetCurMapListMapObjs(int level) const;
    bool CurMapListContains(int level) const { return !GetCurMapListMapObjs(level).empty(); }
    std::string GetSkyBoxMatName() const { return "tiankonghe" + lookNumber; }
    /// The chapter's look, from 1 to `most`; a row whose icon has none ends the game.
    int GetSkyBoxMatIdx(int most) const;

    // The current level

    Nodes curLvMonsterNodeList, curLvMonsterEliteNodeList, curLvBossNodeList;

    /// Takes the spawn points from that level.
    void UpdateCurLvNodes(int lv);
    engine::Node& GetCurLevBorders() const;
    void SetBorderVisible(bool flag) const { GetCurLevBorders().setActive(flag); }

    // The way through the levels

    /// 0 beyond the last level.
    float GetCurLvHeight(int level) const;
    float GetFirstLevelHeight() const { return levelNode(1).position().y; }
    /// Where the walk into the level ends.
    engine::Node& GetTrigEnterLvTsf(int level) const { return levelNode(level).at("enter"); }
    engine::Node* GetEnterObj(int level) const { return levelNode(level).find("enter"); }
    engine::Node& GetTrigExitLvTsf(int level) const;
    engine::Pose GetCurLevelExitPos(int level) const;
    /// Where the jump out of the level starts; null if the way on is a walk.
    engine::Node* GetTrigJumpTsf(int level) const { return findOnWayOut(level, "Trig_Jump"); }
    /// Which node has that start: 1 the level's own, 2 the one after it, 0 neither.
    int GetCurPlaneJumpCt(int level) const;
    /// Sends the hero along the jump out of the level.
    void StartCurve(TufkaItem& hero, int level) const;

    // Marks that a map may carry; null if it does not

    std::optional<engine::Vec3> GetCurLevelEnterPos(int level) const;
    engine::Node* GetPlaneJumpTsf(int level, int idx) const;
    engine::Node* GetPlaneHighPt(int level, int idx) const;

private:
    struct MapData {
        int level;
        engine::Ref<engine::Node> mapObj;
    };

    void onCreate() override { instance = this; }
    const CfgLevelInfo& rowOf(std::string_view nodeName) const;
    void addPlace(engine::Node& place);
    void loadScenery(engine::Node& place, int level);
    size_t placeOf(int level) const;
    engine::Node& levelNode(int level) const { return *places[placeOf(level)]; }
    /// A child of the level's node, or else of the node after it.
    engine::Node* findOnWayOut(int level, std::string_view name) const;

    engine::Ref<engine::Node> curMapNode;
    int curChapter = 1;
    const CfgLevel* levelRow = nullptr;
    std::string lookNumber;
    Nodes places;                       ///< Levels and links, in order.
    std::vector<size_t> actLevIdxList;  ///< Each level's index in `places`.
    size_t curMapNodeIdx = 0;           ///< The first place whose scenery has not been loaded.
    std::vector<MapData> curChapterMapList;
};
