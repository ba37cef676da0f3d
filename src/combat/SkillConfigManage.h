#pragma once

#include <string>

#include "config/tables/SkillTables.h"

/// The skill tables' numbers by skill id and parameter index, and their sounds. An index that a table does not serve
/// gives 1; an id without a row throws. Code that knows its table can as well read the row: `CfgSkillDash::byId`.
class SkillConfigManage {
public:
    /// A sector strike starts from this many times the size of its warning.
    static constexpr float setorRangeRate = 1.1f;

    /// From whichever table `CfgSkillList` names for the id; melee and area strikes are not reached this way.
    static float GetSkillParamById(int skillId, int skillPmId);

    static float GetSkillDashParam(int skillId, int skillPmId);
    static float GetSkillCircleHitParam(int skillId, int skillPmId);
    static float GetSkillSetorParam(int skillId, int skillPmId);
    static float GetSkillWaveParam(int skillId, int skillPmId);
    static float GetSkillThrowBombParam(int skillId, int skillPmId);
    static float GetSkillMulShotParam(int skillId, int skillPmId);
    static float GetSkillBigPinwheelParam(int skillId, int skillPmId);
    static float GetSkillBurstShootParam(int skillId, int skillPmId);
    static float GetSkillAreaHitParam(int skillId, int skillPmId);
    static float GetSkillMeleeParam(int skillId, int skillPmId);
    static float GetMissileParam(int misId, int paramId);
    static float GetHeroCriParam(int heroId, int paramId);

    using Sound = const std::string&;
    static Sound GetSkillMeleeSound(int skillId) { return CfgSkillMelee::byId(skillId).audio; }
    static Sound GetSkillMulShotAudio(int skillId) { return CfgSkillMultiShoot::byId(skillId).audio_shoot; }
    static Sound GetSkillThrowBombSound(int skillId) { return CfgSkillThrowBomb::byId(skillId).audio_shoot; }
    static Sound GetSkillDashSound(int skillId) { return CfgSkillDash::byId(skillId).audio_dash; }
    static Sound GetSkillSetorSound(int skillId) { return CfgSkillSectorhit::byId(skillId).audio_hit; }
    static Sound GetSkillWaveSound(int skillId) { return CfgSkillShockWave::byId(skillId).audio_shoot; }
    static Sound GetSkillCircleHitSound(int skillId) { return CfgSkillCircleHit::byId(skillId).audio_hit; }
};
