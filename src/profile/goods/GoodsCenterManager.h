#pragma once

#include <optional>

#include "config/tables/RewardTables.h"
#include "core/Singleton.h"
#include "engine/base/Random.h"
#include "profile/records/EquipAttr.h"
#include "profile/records/SavedGoods.h"

/// The bag and the daily progress: all of the profile that `MyGameMgr` does not hold. It is loaded on first use and
/// saved whole by every operation that changes it. Pieces are handed out as copies and found again by their guid.
class GoodsCenterManager : public Singleton<GoodsCenterManager>, private SavedGoods {
public:
    static constexpr const char* GoodsCacheKey = "Goods_GoodsCenterManager";

    GoodsCenterManager();

    /// Runs the day check, and has it repeated every second.
    void load();
    /// Call it after changing one of the public records.
    void SaveData();
    /// Runs several operations and saves once, after them: writing out a full bag is the slow part of each.
    void savedOnce(const std::function<void()>& operations);

    // Items. Gold and diamonds are not among them: `ObjectExtension` handles all kinds alike.

    /// Adds a signed count to a stack; one that reaches 0 is removed. Throws `MissingRow` for an id that CfgItems lacks
    /// before it adds anything: no such id is ever saved.
    void AddOrUpdateItem(const ItemData& change);
    bool RemoveItem(int itemId);
    std::optional<ItemData> GetItem(int itemId) const;
    bool ExistsItem(int itemId) const { return GetItem(itemId).has_value(); }
    /// How many the player has, also of gold and diamonds.
    int countOf(int itemId) const;
    bool isItemEnough(int itemId, int count) const;
    bool isItemEnough(const ItemData& need) const { return isItemEnough(need.itemId, need.itemCount); }

    /// A count in at most four digits and a unit: 9999, 12K, 10M.
    static std::string ItemConvert(int count);
    /// The reverse; 0 for a text that is no count.
    static int ItemConvert_2(std::string_view text);

    // Equipment

    /// Adds the piece, or replaces the one with its guid; with a count of 0, removes that one. Throws `MissingRow`
    /// before it changes anything if a piece or one of its extra attributes has no row.
    void AddOrUpdateEquip(const EquipData& piece);
    void AddOrUpdateEquip(const std::vector<EquipData>& pieces);
    bool RemoveEquip(std::int64_t guid);
    /// With one save for all of them.
    void RemoveEquips(const std::vector<EquipData>& pieces);
    /// Puts a piece of the bag on. Without `exchange` it only replaces a weaker one.
    void WearEquip(std::int64_t guid, bool exchange);
    void WearEquip(const EquipData& piece, bool exchange) { WearEquip(piece.guid, exchange); }

    std::optional<EquipData> GetEquip(std::int64_t guid) const;
    bool ExistsEquip(std::int64_t guid) const { return GetEquip(guid).has_value(); }
    bool ExistsEquipByEquipId(int equipId) const { return !GetEquips(equipId).empty(); }
    std::optional<EquipData> GetWearEquipsByPart(EquipPartType part) const;
    /// The strongest piece of the part, worn or not, with its fight power up to date.
    std::optional<EquipData> getPartBestEquip(EquipPartType part) const;

    const std::vector<EquipData>& GetAllEquips() const { return equips; }
    std::vector<EquipData> CopyAllEquips() const { return equips; }
    std::vector<EquipData> GetEquips(int equipId) const;
    std::vector<EquipData> GetEquipsByPart(EquipPartType part) const;
    std::vector<EquipData> GetAllEquipsByQuality(const std::vector<EquipmentQuality>& qualitys,
                                                 bool containsWear) const;
    /// In bag order: highest rank, highest quality, lowest part.
    std::vector<EquipData> GetAllNotWearEquips() const;
    /// The same, with the pieces of the selected qualities first.
    std::vector<EquipData> GetAllNotWearEquipsSelectedSort(const std::vector<EquipmentQuality>& selectedQuality) const;

    /// A millisecond time stamp that no other piece has.
    std::int64_t freshGuid();

    // Rolling equipment. Nothing is stored; a roll with no candidate is logged and left out.

    /// With `genLegendOrDivine`, every fifth box ends on a Legend or Divine piece unless one has come already.
    std::vector<const CfgEquipments*> grenRandomEquipCfg(int equipment_dropId, int grenEquipCount,
                                                         int openEquipTotleCount, bool genLegendOrDivine) const;
    std::vector<EquipData> grenRandomEquip(int equipment_dropId, int grenEquipCount, int openEquipTotleCount,
                                           bool genLegendOrDivine) const;
    const CfgEquipments* getRandomEquip(engine::RandomStream& random, int equipment_dropId,
                                        bool genLegendOrDivine) const;

    // Strengthening, and what equipment is worth

    int getStrengthenLv(EquipPartType part) const;
    void setStrengthenLv(EquipPartType part, int lv);
    void addStrengthenLv(EquipPartType part, int num) { setStrengthenLv(part, getStrengthenLv(part) + num); }
    /// The item id of the part's scroll.
    static int getStrengthenScroll(EquipPartType part);

    struct StrengthenPrice {
        ItemData gold, scrolls;
    };
    /// Of the part's next level, after the talents' discount; nothing at the top level.
    std::optional<StrengthenPrice> strengthenPrice(EquipPartType part) const;
    bool isPartCanStrengthen(EquipPartType part) const;

    /// `k` is the growth per strengthen level.
    EquipAttr getEquiupFightPowerAttr(const EquipData& piece, float k) const;
    EquipAllAttr getEquiupAllAttr(const EquipData& piece, float k) const;
    EquipAttr getWearEquiupFightPowerAttr() const;
    /// Of the worn set with this piece in its part; of the piece alone if that part is bare.
    EquipAttr getOneEquiupFightPowerAttr(const EquipData& piece) const;
    EquipAllAttr getWearEquipAllAttr() const;
    EquipAdjunction getWearEquipAdjunction() const;

    // The day, its quests, and the achievements. A claim is only recorded here: the caller checks and pays it.

    /// Clears the daily records if the device's date has changed, and tells whether it has.
    bool initCheckOverDay();
    void signSevenDay(int signTime);

    /// Counts something that the player did once, for its quest and for its achievements.
    void countDeed(TaskType type);

    /// False if no quest has that type.
    bool addDayTask(TaskType type, int resolveEquipCount = 0);
    /// False if it was claimed before.
    bool receiveTaskReward(int taskId);
    void receiveCommoActivities(CommonId chest);
    bool hasClaimableQuest() const;
    /// A quest or an activity chest.
    bool checkCanReceiveTaskReward() const;
    /// Claimable quests first, claimed ones last.
    std::vector<const CfgQuest*> getAllTaskByStatus() const;

    /// `num` is the kills for `KillEnemy` and the storey for `ActiveTalent`. False if no achievement has that type.
    bool addAchieveActivity(TaskType type, int num = 0);
    bool receiveAchieveReward(int achieveId);
    bool checkCanReceiveAchieveReward() const;
    /// The current tier of each group, in the same order as the quests.
    std::vector<const CfgAchieve*> getAllAchieveByStatus() const;

    using SavedGoods::achieveData;
    using SavedGoods::lastTime;
    using SavedGoods::powreData;
    using SavedGoods::sevenDaySignData;
    using SavedGoods::shopData;
    using SavedGoods::taskData;

private:
    /// What each worn piece gives, in bag order.
    using WornAttrs = std::vector<std::pair<EquipPartType, EquipAttr>>;
    WornAttrs wornAttrs() const;
    EquipAttr attrWith(const EquipData& piece, const WornAttrs& worn) const;

    void setUnknownEquipsAside();
    static void requireRowsOf(const EquipData& piece);
    /// Without saving; false if the piece is refused outright.
    bool applyEquip(const EquipData& piece);
    static void AddAnalysis(int activity);

    /// Saved pieces whose rows no longer exist: kept in the file, and out of the game.
    std::vector<EquipData> unknownEquips;
    std::int64_t lastGuid = 0;
    bool savesLater = false;
};
