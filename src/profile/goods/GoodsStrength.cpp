// Strengthening, and what a piece or the worn set is worth.

#include <cmath>
#include <ranges>

#include "config/Saturated.h"
#include "config/tables/GeneralTables.h"
#include "core/log/Debugger.h"
#include "profile/Decimals.h"
#include "profile/EquipmentAdditionData.h"
#include "profile/MyGameMgr.h"
#include "profile/goods/GoodsCenterManager.h"

namespace {

constexpr int kAttackGroup = 1, kLifeGroup = 2;  // of CfgEquipmentAddition

/// The five strengths of one kind of extra attribute.
struct BuffRange {
    // The ids of one kind follow each other without gaps: a first id of 209 covers 209 to 213.
    static constexpr int kSize = 5;

    int firstId;
    float EquipAdjunction::*value;
};
// The ranges must not overlap, or one buff would be written to two fields. The three from 904, 909
// and 914 touch each other, so none of them can grow without moving the next.
constexpr BuffRange kAdjunctions[] = {
    {209, &EquipAdjunction::attack},          {1050, &EquipAdjunction::life},
    {904, &EquipAdjunction::hurtdown},        {1100, &EquipAdjunction::hurtboss},
    {909, &EquipAdjunction::closecombathurt}, {914, &EquipAdjunction::longrangehurt},
    {1150, &EquipAdjunction::coindown},       {454, &EquipAdjunction::crit},
    {504, &EquipAdjunction::csdamage},
};

// Indexed by the part's number less one, so the order must follow EquipPartType from Weapon to
// Ring.
constexpr std::array kLevelOfPart = {&EquipStrengthData::weaponStrengthLv,  &EquipStrengthData::hatStrengthLv,
                                     &EquipStrengthData::clothesStrengthLv, &EquipStrengthData::gloveStrengthLv,
                                     &EquipStrengthData::shoesStrengthLv,   &EquipStrengthData::ringStrengthLv};

// Guards each use of a part as an array index; any other value would read outside the six entries.
bool isRealPart(EquipPartType part) {
    return part >= EquipPartType::Weapon && part <= EquipPartType::Ring;
}

float growthPerLevel() {
    return CfgCommon::number(CommonId::StrengthenAdd);
}

// Growth is compound: with a `k` of 1.1 at level 2, an attack of 100 becomes about 121. At level 0
// or below the factor is 1, and a negative base value counts as 0.
EquipAttr strengthened(const CfgEquipments& row, float k, int level) {
    const double growth = level > 0 ? std::pow(Decimals::asWritten(k), level) : 1;
    const auto grown = [&](int value) { return Decimals::cleaned(std::max(0, value) * growth); };
    return {.baseAttack = grown(row.attack), .baseLife = grown(row.life)};
}

// A lazy view that copies nothing. It refers to the vector it was given, so that vector must
// outlive it and must not grow or shrink during the loop.
auto wornOf(const std::vector<EquipData>& pieces) {
    return std::views::filter(pieces, &EquipData::isWear);
}

}  // namespace

int GoodsCenterManager::getStrengthenLv(EquipPartType part) const {
    return isRealPart(part) ? equipStrengthData.*kLevelOfPart[int(part) - 1] : 0;
}

// The level is stored as given, without a check against the table. A part outside Weapon to Ring
// changes no level.
void GoodsCenterManager::setStrengthenLv(EquipPartType part, int lv) {
    if (isRealPart(part))
        equipStrengthData.*kLevelOfPart[int(part) - 1] = lv;
    SaveData();
}

int GoodsCenterManager::getStrengthenScroll(EquipPartType part) {
    return isRealPart(part) ? ItemId::kScrolls[int(part) - 1] : ItemId::Null;
}

std::optional<GoodsCenterManager::StrengthenPrice> GoodsCenterManager::strengthenPrice(EquipPartType part) const {
    // Rows are looked up by the level to be reached: a part at level 4 pays what row 5 asks. No
    // such row means that the top is reached.
    const CfgEquipmentEnhance* next = CfgEquipmentEnhance::find(getStrengthenLv(part) + 1);
    if (!next)
        return std::nullopt;
    const float discount = MyGameMgr::Instance().talentUpItem.downequipcoin;
    // A discount of 0.2 on 1000 coins leaves 800. The product is cleaned before it is rounded up,
    // since a tiny binary excess over 800 would otherwise cost one coin more.
    const double gold = Decimals::cleaned((1 - Decimals::asWritten(discount)) * next->coinConsume);
    return StrengthenPrice{ItemData(ItemId::Gold, std::max(0, Saturated::roundedUp(gold))),  // a discount pays nobody
                           ItemData(getStrengthenScroll(part), next->scrollConsume)};
}

bool GoodsCenterManager::isPartCanStrengthen(EquipPartType part) const {
    const auto price = strengthenPrice(part);
    // At the top level there is no price, and the answer is false before either amount is looked
    // at.
    return price && isItemEnough(price->gold) && isItemEnough(price->scrolls);
}

EquipAttr GoodsCenterManager::getEquiupFightPowerAttr(const EquipData& piece, float k) const {
    EquipAttr attr = strengthened(piece.cfgEquipments(), k, getStrengthenLv(piece.part()));
    // Only the attack and life groups count towards fight power; extras of other groups are passed
    // over. The values are set, not summed, so of two extras in one group the later one stands.
    for (const int id : piece.extraAttrIDs) {
        const EquipmentAdditionData addition(id);
        if (addition.cfgEquipmentAddition().group == kAttackGroup)
            attr.extraAttack = Decimals::asWritten(addition.effectValue);
        else if (addition.cfgEquipmentAddition().group == kLifeGroup)
            attr.extraLife = Decimals::asWritten(addition.effectValue);
    }
    return attr;
}

EquipAllAttr GoodsCenterManager::getEquiupAllAttr(const EquipData& piece, float k) const {
    EquipAllAttr attr{strengthened(piece.cfgEquipments(), k, getStrengthenLv(piece.part()))};
    // Here the extras are passed on as buff ids, whatever their group, and getWearEquipAdjunction
    // later turns them into values.
    for (const int id : piece.extraAttrIDs)
        attr.buffIds.push_back(EquipmentAdditionData(id).buffId());
    return attr;
}

EquipAttr GoodsCenterManager::getWearEquiupFightPowerAttr() const {
    EquipAttr sum;
    for (const EquipData& worn : wornOf(equips))
        sum += getEquiupFightPowerAttr(worn, growthPerLevel());
    return sum;
}

EquipAttr GoodsCenterManager::getOneEquiupFightPowerAttr(const EquipData& piece) const {
    return attrWith(piece, wornAttrs());
}

GoodsCenterManager::WornAttrs GoodsCenterManager::wornAttrs() const {
    WornAttrs attrs;
    for (const EquipData& worn : wornOf(equips))
        attrs.emplace_back(worn.part(), getEquiupFightPowerAttr(worn, growthPerLevel()));
    return attrs;
}

// Swaps the piece into its part and sums the set. If a weapon of 100 and a hat of 50 are worn, a
// weapon of 120 gives 170. A ring of 30 gives just 30 when no ring is worn, not 180.
EquipAttr GoodsCenterManager::attrWith(const EquipData& piece, const WornAttrs& worn) const {
    const EquipAttr own = getEquiupFightPowerAttr(piece, growthPerLevel());
    EquipAttr sum;
    bool replacesOne = false;
    for (const auto& [part, attr] : worn) {
        // If the piece is itself the worn one, it takes its own place and the sum is that of the
        // set as it stands.
        const bool replaced = part == piece.part();
        sum += replaced ? own : attr;
        replacesOne |= replaced;
    }
    return replacesOne ? sum : own;
}

EquipAllAttr GoodsCenterManager::getWearEquipAllAttr() const {
    EquipAllAttr sum;
    for (const EquipData& worn : wornOf(equips)) {
        const EquipAllAttr attr = getEquiupAllAttr(worn, growthPerLevel());
        sum += attr;
        // The ids are joined in bag order, and repeated ones are kept.
        sum.buffIds.insert(sum.buffIds.end(), attr.buffIds.begin(), attr.buffIds.end());
    }
    return sum;
}

EquipAdjunction GoodsCenterManager::getWearEquipAdjunction() const {
    const std::vector<int> buffIds = getWearEquipAllAttr().buffIds;
    Debugger::Log("equipAllAttr.buffIds.Count: {}", buffIds.size());
    EquipAdjunction adjunction;
    // Id 211 lies within 209 to 213 and so sets `attack`; an id in none of the ranges is left out.
    // Values are set, not added: when several worn pieces carry the same kind, the last one in the
    // list counts.
    for (const int id : buffIds)
        for (const BuffRange& range : kAdjunctions)
            if (id >= range.firstId && id < range.firstId + BuffRange::kSize)
                adjunction.*range.value = BuffData(id).effectValue;
    return adjunction;
}
