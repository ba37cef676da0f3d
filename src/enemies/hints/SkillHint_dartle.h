#pragma once

#include "enemies/hints/SkillHint.h"

struct CfgMissile;
struct CfgSkillBurstShoot;

/// A volley: a lane fills ahead of the caster, then bullets fly down it one after another.
class SkillHint_dartle : public SkillHint {
public:
    /// The effects that a missile's row names: the bullet, and its burst on a hit if it has one.
    static std::string bulletEffectOf(const CfgMissile& missile);
    static std::optional<std::string> burstEffectOf(const CfgMissile& missile);

    void OnPlay(const CfgSkillBurstShoot& skill);

private:
    struct Bullet {
        engine::Ref<engine::Node> effect;
        float speed = 0;
        float age = 0;
        bool spent = false;  ///< It goes at the next update.
    };

    void OnUpdate(float seconds) override;
    void OnClose() override;
    void OnRecly() override { ReturnSkillHintObj(lane); }

    void warn();
    void Fire();
    void fly(Bullet& bullet, float seconds);
    void Damage(LivingItem& victim);
    void releaseSpentBullets();
    const CfgMissile& missile() const;

    const CfgSkillBurstShoot* row = nullptr;
    engine::Ref<engine::Node> lane, body, warring;
    std::vector<Bullet> bullets;
    bool warning = false;
    float timer = 0;
    int shoot_num = 0;  ///< Bullets still to fire.
};
