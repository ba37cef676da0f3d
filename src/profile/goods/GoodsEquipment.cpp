// The equipment in the bag: adding, finding, listing and wearing it.

#include <algorithm>

#include "core/Util.h"
#include "core/events/EventMgr.h"
#include "core/log/Debugger.h"
#include "profile/DamageManager.h"
#include "profile/goods/GoodsCenterManager.h"

namespace {

/// In milliseconds, between two pieces made one after the other.
constexpr int kLeastGuidGap = 3;

// The passing pieces come back as copies in bag order, so a caller may sort or change them without
// touching the bag.
template <class Test>
std::vector<EquipData> allWhere(const std::vector<EquipData>& pieces, Test test) {
    std::vector<EquipData> passing;
    std::ranges::copy_if(pieces, std::back_inserter(passing), test);
    return passing;
}

// The first match in bag order wins, and no match gives an empty optional. The result is a copy: a
// change to it reaches the bag only through AddOrUpdateEquip.
template <class Test>
std::optional<EquipData> firstWhere(const std::vector<EquipData>& pieces, Test test) {
    const auto found = std::ranges::find_if(pieces, test);
    return found == pieces.end() ? std::nullopt : std::optional(*found);
}

auto hasGuid(std::int64_t guid) {
    return [guid](const EquipData& piece) { return piece.guid == guid; };
}

auto isWornOn(EquipPartType part) {
    return [part](const EquipData& piece) { return piece.isWear && piece.part() == part; };
}

// An empty list matches no piece; GetAllNotWearEquips relies on this.
bool isAmong(const std::vector<EquipmentQuality>& qualities, const EquipData& piece) {
    return std::ranges::find(qualities, piece.quality()) != qualities.end();
}

}  // namespace

// With a last guid of 1000 and a clock at 1001, the next is 1003; if that one is taken, it moves
// on to 1004. Pieces set aside count as taken too, because they stay in the file beside the
// others.
std::int64_t GoodsCenterManager::freshGuid() {
    // The stamp may be taken: by a piece made just now, or by an older one if the clock was set back.
    lastGuid = std::max(lastGuid + kLeastGuidGap, Util::GetTimeStamp(true));
    while (ExistsEquip(lastGuid) || std::ranges::any_of(unknownEquips, hasGuid(lastGuid)))
        ++lastGuid;
    return lastGuid;
}

void GoodsCenterManager::AddOrUpdateEquip(const EquipData& piece) {
    // This has to come before applyEquip: a missing row throws here, while the bag is still
    // unchanged.
    requireRowsOf(piece);
    if (applyEquip(piece))
        SaveData();
}

void GoodsCenterManager::AddOrUpdateEquip(const std::vector<EquipData>& pieces) {
    // The whole batch is checked before the first piece goes in, so one bad row cannot leave half
    // of it applied.
    std::ranges::for_each(pieces, requireRowsOf);
    // A piece of the wrong item type is skipped, and the rest still go in. Where two pieces share
    // a guid, the later one wins.
    for (const EquipData& piece : pieces)
        applyEquip(piece);
    SaveData();
}

void GoodsCenterManager::requireRowsOf(const EquipData& piece) {
    // The rows themselves are not used; the lookups are made for the exception they throw.
    CfgEquipments::byId(piece.itemId);
    for (const int id : piece.extraAttrIDs)
        CfgEquipmentAddition::byId(id);
}

bool GoodsCenterManager::applyEquip(const EquipData& piece) {
    if (piece.itemType != ItemType::Equip) {
        Debugger::Log("GoodsCenterManager AddOrUpdateEquip 添加的类型ItemType={} 非法", nameOf(piece.itemType));
        return false;
    }

    // Only the guid decides between replacing and adding, so two pieces with the same item id stay
    // separate entries. A count of 0 or less for a guid that the bag lacks changes nothing and is
    // logged, yet still returns true.
    const auto stored = std::ranges::find_if(equips, hasGuid(piece.guid));
    if (stored != equips.end() && piece.itemCount > 0)
        *stored = piece;
    else if (stored != equips.end())
        equips.erase(stored);
    else if (piece.itemCount > 0)
        equips.push_back(piece);
    else
        Debugger::Log("GoodsCenterManager AddOrUpdateEquip 操作非法 3 itemId={} itemCount={} guid={}", piece.itemId,
                      piece.itemCount, piece.guid);
    return true;
}

bool GoodsCenterManager::RemoveEquip(std::int64_t guid) {
    // The number of erased pieces serves as the test: an unknown guid returns false and saves
    // nothing.
    if (!std::erase_if(equips, hasGuid(guid)))
        return false;
    SaveData();
    return true;
}

void GoodsCenterManager::RemoveEquips(const std::vector<EquipData>& pieces) {
    for (const EquipData& piece : pieces)
        std::erase_if(equips, hasGuid(piece.guid));
    SaveData();
}

// An unknown guid is ignored. Otherwise at most one piece of the part is taken off, and the save
// and the event follow only if the new piece really goes on.
void GoodsCenterManager::WearEquip(std::int64_t guid, bool exchange) {
    const auto piece = std::ranges::find_if(equips, hasGuid(guid));
    if (piece == equips.end())
        return;
    piece->calculationFightPower();

    // Both powers are recalculated before they are compared, as a stored value may be out of date.
    // On a tie the worn piece stays, which also ends the call for a piece that is already on,
    // unless `exchange` is set.
    if (const auto worn = std::ranges::find_if(equips, isWornOn(piece->part())); worn != equips.end()) {
        worn->calculationFightPower();
        if (!exchange && worn->fightPower >= piece->fightPower)
            return;
        worn->isWear = false;
    }
    // Set after the old flag is cleared: with `exchange`, both iterators may point at the same
    // piece, and the reverse order would leave it off.
    piece->isWear = true;
    SaveData();
    // Listeners get a copy, so one that adds or removes pieces cannot pull the event's data away.
    EventMgr::DispatchEvent(EventTypes::WearEquip, EquipData(*piece));
}

std::optional<EquipData> GoodsCenterManager::GetEquip(std::int64_t guid) const {
    return firstWhere(equips, hasGuid(guid));
}

std::optional<EquipData> GoodsCenterManager::GetWearEquipsByPart(EquipPartType part) const {
    return firstWhere(equips, isWornOn(part));
}

std::optional<EquipData> GoodsCenterManager::getPartBestEquip(EquipPartType part) const {
    std::vector<EquipData> pieces = GetEquipsByPart(part);
    if (pieces.empty())
        return std::nullopt;
    // The worn set is worked out once and shared by all candidates, since it is the same for each
    // of them.
    const WornAttrs worn = wornAttrs();
    for (EquipData& piece : pieces)
        piece.fightPower = DamageManager::fightPowerOf(attrWith(piece, worn));
    // The smallest element is the one that EquipDataCompare puts first. The new fight powers are
    // written to copies, so the bag keeps its old values.
    return *std::ranges::min_element(pieces, EquipDataCompare());
}

std::vector<EquipData> GoodsCenterManager::GetEquips(int equipId) const {
    return allWhere(equips, [&](const EquipData& piece) { return piece.itemId == equipId; });
}

std::vector<EquipData> GoodsCenterManager::GetEquipsByPart(EquipPartType part) const {
    return allWhere(equips, [&](const EquipData& piece) { return piece.part() == part; });
}

std::vector<EquipData> GoodsCenterManager::GetAllEquipsByQuality(const std::vector<EquipmentQuality>& qualitys,
                                                                 bool containsWear) const {
    return allWhere(
        equips, [&](const EquipData& piece) { return (containsWear || !piece.isWear) && isAmong(qualitys, piece); });
}

std::vector<EquipData> GoodsCenterManager::GetAllNotWearEquips() const {
    return GetAllNotWearEquipsSelectedSort({});
}

std::vector<EquipData> GoodsCenterManager::GetAllNotWearEquipsSelectedSort(
    const std::vector<EquipmentQuality>& selectedQuality) const {
    std::vector<EquipData> bag = allWhere(equips, [](const EquipData& piece) { return !piece.isWear; });
    // The keys sort upwards and false comes before true, so selected qualities lead, and the minus
    // signs turn rank and quality round. With Legend selected, a Legend piece of rank 3 precedes
    // an unselected one of rank 5. The sort is stable: pieces equal in all four keys stay in the
    // order of the bag.
    std::ranges::stable_sort(bag, std::less(), [&](const EquipData& piece) {
        const CfgEquipments& row = piece.cfgEquipments();
        return std::tuple(!isAmong(selectedQuality, piece), -row.rank, -row.quality, row.part);
    });
    return bag;
}
