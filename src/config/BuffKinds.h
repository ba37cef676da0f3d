#pragma once

#include "config/BuffRange.h"

/// The cut of the buff ids into kinds: the tables of buffs are read by these ranges, and a grant of a debuff has to
/// go through its addition id.
struct BuffKinds {
    // Skills, four levels each
    static constexpr BuffRange addWaveRgeArr{1, 8};  // fire, then ice
    static constexpr BuffRange AttackRateCriRgeArr{100, 103};
    static constexpr BuffRange attackRateRgeArr{150, 153};
    static constexpr BuffRange attackUpRgeArr{200, 203};
    static constexpr BuffRange AttackUpByLifeLimitRgeArr{250, 253};
    static constexpr BuffRange liftAttackRgeArr{300, 303};
    static constexpr BuffRange BounceRgeArr{350, 353};
    static constexpr BuffRange CircleBallRgeArr{400, 403};
    static constexpr BuffRange critRateRgeArr{450, 453};
    static constexpr BuffRange critUpRgeArr{500, 503};
    static constexpr BuffRange explosionSprintRgeArr{600, 611};  // fire, thunder, poison
    static constexpr BuffRange thdrSptRgeArr{604, 607};
    static constexpr BuffRange InvincibleSprintRgeArr{650, 653};
    static constexpr BuffRange maxHpRgeArr{700, 703};
    static constexpr BuffRange RangeBounceRgeArr{750, 753};
    static constexpr BuffRange RecoveryHpRgeArr{800, 803};
    static constexpr BuffRange recoverHpLevelRgeArr{850, 853};
    static constexpr BuffRange reduceDmgRgeArr{900, 903};
    static constexpr BuffRange WeakCriticalArr{1000, 1003};

    // Debuffs that the hero's blows inflict
    static constexpr BuffRange slowAtkRgeArr{204, 207, BuffRange::Listed::ByAddition};
    static constexpr BuffRange dotRgeArr{550, 553, BuffRange::Listed::ByAddition};
    static constexpr BuffRange slowRateRgeArr{950, 953, BuffRange::Listed::ByAddition};

    // Element combinations
    static constexpr BuffRange preBossRecvRgeArr{854, 854};
    static constexpr BuffRange bossDmgUpRgeArr{1105, 1105};
    static constexpr BuffRange missSpdRgeArr{1200, 1200};
    static constexpr BuffRange sptDisRgeArr{1250, 1250};
    static constexpr BuffRange chgTimeRgeArr{1300, 1301};
    static constexpr BuffRange paralyRgeArr{1400, 1400, BuffRange::Listed::ByAddition};
    static constexpr BuffRange chgDmgTimeRgeArr{1450, 1450};

    // Equipment, five strengths each
    static constexpr BuffRange eqpAttackUpRgeArr{209, 213};
    static constexpr BuffRange eqpCritRateRgeArr{454, 458};
    static constexpr BuffRange eqpCritHurtRgeArr{504, 508};
    static constexpr BuffRange eqpDecDmgRgeArr{904, 908};
    static constexpr BuffRange eqpDecCloseHurtRgeArr{909, 913};
    static constexpr BuffRange eqpDecDisHurtRgeArr{914, 918};
    static constexpr BuffRange eqpLifeUpRgeArr{1050, 1054};
    static constexpr BuffRange eqpToBossHurtRgeArr{1100, 1104};
};
