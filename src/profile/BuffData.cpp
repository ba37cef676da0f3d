/*
 * Finds the value of a buff from its id alone: the band that holds the id picks the config table,
 * and the row in that table gives the number.
 */
#include "profile/BuffData.h"

#include "config/tables/EffectBuffTables.h"
#include "config/tables/StatBuffTables.h"

namespace {

/// Each table owns fifty ids.
struct Band {
    static constexpr int kSize = 50;

    int firstId;
    float (*value)(int id);
};

// Gives the lookups of all row types one signature, so that they fit in the same array.
template <class Row>
float valueIn(int id) {
    return Row::byId(id).value;
}

constexpr Band kBandsWithValue[] = {
    {100, valueIn<CfgBuffAttackRateCri>}, {150, valueIn<CfgBuffAttackRate>},
    {200, valueIn<CfgBuffAttackUp>},      {250, valueIn<CfgBuffAttackUpByLifeLimit>},
    {450, valueIn<CfgBuffCriticalRate>},  {500, valueIn<CfgBuffCriticalUp>},
    {700, valueIn<CfgBuffMaxHp>},         {750, valueIn<CfgBuffRangeBounce>},
    {800, valueIn<CfgBuffRecoveryHp>},    {850, valueIn<CfgBuffRecoveryHpLevel>},
    {900, valueIn<CfgBuffReduceDmg>},     {950, valueIn<CfgBuffSlow>},
    {1000, valueIn<CfgBuffWeakCritical>}, {1050, valueIn<CfgBuffHpIncrease>},
    {1100, valueIn<CfgBuffKillBoss>},     {1150, valueIn<CfgBuffLevelCoinUp>},
};

}  // namespace

void BuffData::setBuffId(int buffId) {
    _buffId = buffId;
    SetBuffDesc();
}

void BuffData::SetBuffDesc() {
    // The upper bound is exclusive: 499 reads CfgBuffCriticalRate and 500 reads CfgBuffCriticalUp.
    // An id between bands, such as 320, leaves `effectValue` as it was, which is 0 on a new
    // object.
    for (const Band& band : kBandsWithValue)
        if (_buffId >= band.firstId && _buffId < band.firstId + Band::kSize)
            effectValue = band.value(_buffId);
}
