/*
 * Looks up one number of a skill, missile or hero by id and position. GetSkillParamById finds the
 * CfgSkillList row whose range holds the id, and the name in that row picks the getter. Each
 * getter reads its table's row and hands the columns to nth, so the order of the arguments there
 * is what gives a position its meaning. Reordering or inserting columns changes the answer for
 * callers that pass plain numbers.
 */
#include "combat/SkillConfigManage.h"

#include <map>

#include "config/ConfigError.h"
#include "core/log/Debugger.h"

namespace {

/// The column at `index`, counted from 1.
template <class... Columns>
float nth(int index, Columns... columns) {
    // The conversion gives the array one element type, whatever types the columns have.
    const std::array values{float(columns)...};
    // With two columns, 2 gives values[1], while 0 and 3 give 1.
    return index >= 1 && index <= int(values.size()) ? values[size_t(index - 1)] : 1;
}

}  // namespace

float SkillConfigManage::GetSkillParamById(int skillId, int skillPmId) {
    // Built once, at the first call. The keys are views, so the text behind GetFilePath must
    // outlive the map. They must equal the names in CfgSkillList.
    static const std::map<std::string_view, float (*)(int, int)> kGetters = {
        {CfgSkillDash::GetFilePath(), GetSkillDashParam},
        {CfgSkillCircleHit::GetFilePath(), GetSkillCircleHitParam},
        {CfgSkillSectorhit::GetFilePath(), GetSkillSetorParam},
        {CfgSkillShockWave::GetFilePath(), GetSkillWaveParam},
        {CfgSkillThrowBomb::GetFilePath(), GetSkillThrowBombParam},
        {CfgSkillMultiShoot::GetFilePath(), GetSkillMulShotParam},
        {CfgSkillBigPinwheel::GetFilePath(), GetSkillBigPinwheelParam},
        {CfgSkillBurstShoot::GetFilePath(), GetSkillBurstShootParam}};

    // Both ends belong to the range: 100 to 199 holds 100 and 199.
    const CfgSkillList* range =
        CfgSkillList::findIf([=](const CfgSkillList& row) { return row.id_from <= skillId && skillId <= row.id_end; });
    if (!range)
        throw MissingRow(
            fmt::format("{}: no range holds skill {}", GameCfgDataBase::fileOf(CfgSkillList::GetFilePath()), skillId));
    // Unlike an id outside the ranges, a name without a getter does not throw. It gives 1, and no
    // skill row is read.
    const auto getter = kGetters.find(range->name);
    return getter == kGetters.end() ? 1 : getter->second(skillId, skillPmId);
}

float SkillConfigManage::GetSkillDashParam(int skillId, int skillPmId) {
    const auto& row = CfgSkillDash::byId(skillId);
    // The cooldown comes last in each skill getter, but its position differs: 6 here, 5 for throw
    // bomb and multi shoot, 4 for melee, 2 for pinwheel and burst shoot, 1 for area hit.
    return nth(skillPmId, row.prepare_time, row.dash_distance, row.dash_speed, row.crash_area, row.dmg_times,
               row.cool_time);
}

float SkillConfigManage::GetSkillCircleHitParam(int skillId, int skillPmId) {
    const auto& row = CfgSkillCircleHit::byId(skillId);
    return nth(skillPmId, row.prepare_time, row.center_offset, row.hit_radius, row.dmg_times, row.dmg_time,
               row.cool_time);
}

float SkillConfigManage::GetSkillSetorParam(int skillId, int skillPmId) {
    Debugger::Log("GetSkillSetorParam..{} {}", skillId, skillPmId);
    const auto& row = CfgSkillSectorhit::byId(skillId);
    return nth(skillPmId, row.prepare_time, row.hit_radius, row.hit_angle, row.dmg_times, row.dmg_time, row.cool_time);
}

float SkillConfigManage::GetSkillWaveParam(int skillId, int skillPmId) {
    const auto& row = CfgSkillShockWave::byId(skillId);
    return nth(skillPmId, row.prepare_time, row.wave_length, row.wave_width, row.wave_speed, row.dmg_times,
               row.cool_time);
}

float SkillConfigManage::GetSkillThrowBombParam(int skillId, int skillPmId) {
    const auto& row = CfgSkillThrowBomb::byId(skillId);
    // Position 1 is a distance here, not the preparation time that it is for a dash.
    return nth(skillPmId, row.curve_distance, row.dmg_radius, row.waiting_time, row.dmg_times, row.cool_time);
}

float SkillConfigManage::GetSkillMulShotParam(int skillId, int skillPmId) {
    const auto& row = CfgSkillMultiShoot::byId(skillId);
    return nth(skillPmId, row.prepare_time, row.missile_num, row.missile_angle, row.dmg_times, row.cool_time);
}

float SkillConfigManage::GetSkillBigPinwheelParam(int skillId, int skillPmId) {
    const auto& row = CfgSkillBigPinwheel::byId(skillId);
    return nth(skillPmId, row.dmg_radius, row.cool_time);
}

float SkillConfigManage::GetSkillBurstShootParam(int skillId, int skillPmId) {
    const auto& row = CfgSkillBurstShoot::byId(skillId);
    return nth(skillPmId, row.range, row.cool_time);
}

float SkillConfigManage::GetSkillAreaHitParam(int skillId, int skillPmId) {
    const auto& row = CfgSkillAreaHit::byId(skillId);
    return nth(skillPmId, row.cool_time);
}

float SkillConfigManage::GetSkillMeleeParam(int skillId, int skillPmId) {
    const auto& row = CfgSkillMelee::byId(skillId);
    return nth(skillPmId, row.dmg_trig, row.dmg_count, row.segment_time, row.cool_time);
}

float SkillConfigManage::GetMissileParam(int misId, int paramId) {
    const auto& row = CfgMissile::byId(misId);
    return nth(paramId, row.speed);
}

float SkillConfigManage::GetHeroCriParam(int heroId, int paramId) {
    const auto& row = CfgAceSkill::byId(heroId);
    // Keyed by hero id, not skill id: 1 is rate, 2 is times, 3 is damage.
    return nth(paramId, row.rate, row.times, row.damage);
}
