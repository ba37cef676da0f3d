#pragma once

class LivingItem;

/// What a hit on the hero counts as, for his reflections and reductions.
enum class AttackType { Melee = 1, Ranged = 2, Other = 3 };

/// The colour of a monster's floating number.
enum class HurtType { Red = 1, Yellow = 2, Blue = 3, Green = 4, Purple = 5 };

struct Hit {
    float amount = 0;  ///< Damage is negative. It is truncated toward zero when it lands.
    AttackType attackType = AttackType::Other;
    LivingItem* attacker = nullptr;  ///< Whom a melee or ranged hit is reflected to.
    bool isFlyTt = true;             ///< A monster shows a floating number; the hero always does.
    bool isCri = false;              ///< A hit of the ultimate: it charges no energy.
    bool hitBack = true;             ///< A monster that flinches is pushed back.
    bool isPosi = false;             ///< A poison tick: nobody flinches.
};
