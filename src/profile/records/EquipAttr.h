#pragma once

#include <vector>

/// What a piece or a set of equipment gives, in decimals (see `Decimals`), as the hero's totals take it.
struct EquipAttr {
    double baseAttack = 0, baseLife = 0;    ///< After strengthening.
    double extraAttack = 0, extraLife = 0;  ///< Fractions, from extra attributes.

    EquipAttr& operator+=(const EquipAttr& other) {
        baseAttack += other.baseAttack;
        baseLife += other.baseLife;
        extraAttack += other.extraAttack;
        extraLife += other.extraLife;
        return *this;
    }
};

/// Base attack and life, and the buff id of every extra attribute in place of the two fractions.
struct EquipAllAttr : EquipAttr {
    std::vector<int> buffIds = {};
};

/// The worn extra attributes by kind, as fractions. Of several of one kind, the last counts.
struct EquipAdjunction {
    float attack = 0, life = 0;
    float hurtdown = 0, hurtboss = 0, closecombathurt = 0, longrangehurt = 0;
    float coindown = 0;  ///< More coins from drops.
    float crit = 0, csdamage = 0;
};
