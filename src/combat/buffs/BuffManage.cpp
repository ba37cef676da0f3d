/*
 * Answers what a list of buff ids is worth by finding an id within a kind's range and reading that
 * id's table row. The lookups share asListed, which translates lists that hold addition ids. The
 * methods that change a list work on the ids as they stand, without that translation.
 */
#include "combat/buffs/BuffManage.h"

#include <algorithm>

namespace {

int asListed(int id, BuffRange kind) {
    return kind.listed == BuffRange::Listed::ByAddition ? BuffManage::CovertAddtionIdToBuffId(id) : id;
}

bool contains(BuffIds list, int id) {
    return std::ranges::find(list, id) != list.end();
}

}  // namespace

// List order decides, not level: with a range of 2 to 8, the list {7, 3} gives 7. For a list of
// additions the result is the translated buff id, not the listed one.
int BuffManage::GetBuffInList(BuffIds list, BuffRange kind) {
    for (const int listed : list)
        if (const int id = asListed(listed, kind); kind.holds(id))
            return id;
    return 0;
}

std::vector<int> BuffManage::GetBuffsInList(BuffIds list, BuffRange kind) {
    std::vector<int> ids;
    for (const int listed : list)
        if (const int id = asListed(listed, kind); kind.holds(id))
            ids.push_back(id);
    return ids;
}

int BuffManage::CovertAddtionIdToBuffId(int addId) {
    const CfgBuffAttackAddition* addition = CfgBuffAttackAddition::find(addId);
    return addition ? addition->buff_id : -1;
}

int BuffManage::debuffId(BuffIds list, BuffRange kind) {
    const int id = GetBuffInList(list, kind);
    return id == 0 ? -1 : id;
}

// With a range of 1 to 4, an owned 2 becomes 3 in its old place, 4 stays 4, and a list without the
// kind gets 1 at its end. If several levels are present, the lowest is raised.
void BuffManage::AddBuffToList(std::vector<int>& list, BuffRange kind) {
    for (int id = kind.first; id <= kind.last; ++id) {
        if (const auto owned = std::ranges::find(list, id); owned != list.end()) {
            *owned = std::min(id + 1, kind.last);
            return;
        }
    }
    list.push_back(kind.first);
}

void BuffManage::ClearBuff(std::vector<int>& list, BuffRange kind) {
    for (int id = kind.first; id <= kind.last; ++id)
        if (const auto owned = std::ranges::find(list, id); owned != list.end())
            list.erase(owned);
}

float BuffManage::GetLifeAttackParam(BuffIds list, float loseRate) {
    const auto* row = owned<CfgBuffAttackUpLife>(list, liftAttackRgeArr);
    // The bonus grows evenly, not in jumps: with dmg_grow 0.05 for each life_reduce of 0.1, half
    // the life lost gives 0.25, unless max_grow is lower.
    return row ? std::min(row->max_grow, row->dmg_grow * loseRate / row->life_reduce) : 0;
}

float BuffManage::AttackUpByLifeLimit(BuffIds list, float ratio) {
    const auto* row = owned<CfgBuffAttackUpByLifeLimit>(list, AttackUpByLifeLimitRgeArr);
    // A ratio exactly at the limit earns nothing.
    return row && ratio > row->life_limit ? row->value : 0;
}

bool BuffManage::IsFireWaveIdInChangeArr(int buffId) {
    return contains(CfgBuffChangeDmgTimes::byId(chgDmgTimeRgeArr.first).buff_id, buffId);
}

float BuffManage::GetChangeBuffTime(BuffIds list) {
    // The last id is tried first, so it wins over the first when both are owned; the values do not
    // add up.
    for (const int id : {chgTimeRgeArr.last, chgTimeRgeArr.first})
        if (contains(list, id))
            return float(CfgBuffChangeTime::byId(id).value);
    return 0;
}

bool BuffManage::IsPosiBuffIdInChangeArr(BuffIds list, int posiId) {
    const auto* row = owned<CfgBuffChangeTime>(list, chgTimeRgeArr);
    return row && contains(row->buff_id, posiId);
}

BuffManage::Paralysis BuffManage::GetParalyParam(BuffIds list) {
    const auto* row = owned<CfgBuffParalysis>(list, paralyRgeArr);
    if (!row)
        return {};
    // The duration is in the paralysis row, but the chance is in the addition that points to it,
    // so each paralysis row needs such an addition.
    return {CfgBuffAttackAddition::find(&CfgBuffAttackAddition::buff_id, row->id)->chance, row->time};
}

float BuffManage::AddEquipmentProp(int buffId, float CfgBuffAttackUp::*param) {
    const auto* range = CfgBuffList_BUFF::findIf([buffId](const CfgBuffList_BUFF& row) {
        return BuffRange{row.id_from, row.id_end}.holds(buffId);
    });
    // The range's table name must match before the id is looked up as an attack bonus.
    return range && range->name == CfgBuffAttackUp::GetFilePath() ? column({&buffId, 1}, eqpAttackUpRgeArr, param) : 0;
}
