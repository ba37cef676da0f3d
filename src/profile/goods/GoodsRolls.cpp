// Rolling new equipment from a row of CfgEquipmentDrop.

#include <cmath>
#include <numeric>

#include "core/log/Debugger.h"
#include "profile/goods/GoodsCenterManager.h"
#include "profile/goods/TimeSeed.h"

using namespace engine;

namespace {

/// The guarantee of a Legend or Divine piece falls on the last of a box.
constexpr int kGuaranteedPiece = 4;

/// One for each quality, from Commom up.
using Weights = std::array<float, 6>;
constexpr Weights kGuaranteeWeights = {0, 0, 0, 0, 1, 1};

Weights weightsOf(const CfgEquipmentDrop& drop) {
    return {drop.weight_commom, drop.weight_superior, drop.weight_excellent,
            drop.weight_epic,   drop.weight_legend,   drop.weight_divine};
}

/// A whole draw below `range`. Weights as large as a float make a range far past an int: up to a top that its draws
/// can count, they are drawn whole, and beyond it spread evenly over the range.
double drawBelow(RandomStream& random, double range) {
    constexpr double kWidest = 0x1p62;
    if (!(range > 0))
        return 0;
    if (range < kWidest)
        return double(random.below(std::int64_t(range)));
    return double(random.below(std::int64_t(kWidest))) / kWidest * range;
}

constexpr float kDrawsPerWeight = 1000;

/// The qualities' thresholds are the running sums of their weights, over as many draws as the weights' thousandfold.
template <class Number>
EquipmentQuality rollIn(RandomStream& random, const Weights& weights) {
    const Number total = std::accumulate(weights.begin(), weights.end(), Number(0));
    const Number range = total * kDrawsPerWeight;
    const Number draw = Number(drawBelow(random, double(range)));
    Number sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (weights[i] > 0 && draw < range * sum / total)
            return EquipmentQuality(i + 1);
    }
    return EquipmentQuality::Null;
}

/// Weights so large that a threshold would pass the top of a float are rolled in doubles, with the same odds.
EquipmentQuality rollQuality(RandomStream& random, const Weights& weights, float total) {
    const bool fits = std::isfinite(total * kDrawsPerWeight * total);
    return fits ? rollIn<float>(random, weights) : rollIn<double>(random, weights);
}

}  // namespace

const CfgEquipments* GoodsCenterManager::getRandomEquip(RandomStream& random, int equipment_dropId,
                                                        bool genLegendOrDivine) const {
    const CfgEquipmentDrop& drop = CfgEquipmentDrop::byId(equipment_dropId);
    const Weights weights = genLegendOrDivine ? kGuaranteeWeights : weightsOf(drop);
    const float total = std::accumulate(weights.begin(), weights.end(), 0.f);
    const int quality = int(rollQuality(random, weights, total));

    const auto candidates = CfgEquipments::where([&](const CfgEquipments& row) {
        return row.isuse == 1 && row.rank == drop.equipment_rank && row.quality == quality;
    });
    if (candidates.empty()) {
        Debugger::Log("getRandomEquip error --- equipment_dropId={} totleRandomBase={} quality={} rank={}",
                      equipment_dropId, total, quality, drop.equipment_rank);
        return nullptr;
    }
    return candidates[random.range(0, int(candidates.size()))];
}

std::vector<const CfgEquipments*> GoodsCenterManager::grenRandomEquipCfg(int equipment_dropId, int grenEquipCount,
                                                                         int openEquipTotleCount,
                                                                         bool genLegendOrDivine) const {
    bool owesGuarantee =
        genLegendOrDivine && openEquipTotleCount != 0 && openEquipTotleCount % ShopData::kBoxesPerGuarantee == 0;
    RandomStream random = timeSeededRandom();
    std::vector<const CfgEquipments*> rows;
    for (int i = 0; i < grenEquipCount; ++i) {
        if (const CfgEquipments* row =
                getRandomEquip(random, equipment_dropId, owesGuarantee && i == kGuaranteedPiece)) {
            rows.push_back(row);
            if (EquipmentQuality(row->quality) >= EquipmentQuality::Legend)
                owesGuarantee = false;
        }
    }
    return rows;
}

std::vector<EquipData> GoodsCenterManager::grenRandomEquip(int equipment_dropId, int grenEquipCount,
                                                           int openEquipTotleCount, bool genLegendOrDivine) const {
    std::vector<EquipData> pieces;
    for (const auto* row : grenRandomEquipCfg(equipment_dropId, grenEquipCount, openEquipTotleCount, genLegendOrDivine))
        pieces.emplace_back(row->id);
    return pieces;
}
