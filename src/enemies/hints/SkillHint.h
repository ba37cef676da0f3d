#pragma once

#include "core/pools/QuotedPool.h"
#include "engine/scene/Node.h"

class LivingItem;

/// The kinds of telegraph. Each has a group, though only 4, 5, 10 and 11 are ever played.
enum class SkillHintType {
    SkillHint_bumping,
    SkillHint_circle,
    SkillHint_sector,
    SkillHint_multiple,
    SkillHint_vecticle,
    SkillHint_random,
    SkillHint_strafe,
    SkillHint_shockwave,
    SkillHint_darts,
    SkillHint_timing,
    SkillHint_bigPinwheel,
    SkillHint_dartle,
};
inline constexpr int kSkillHintTypeCount = int(SkillHintType::SkillHint_dartle) + 1;

/// What starts a telegraph and waits for its end. It lives as long as its caster.
class ISkillHintTriger {
public:
    virtual LivingItem& caster() const = 0;
    /// Called exactly once, when the telegraph closes. It must not start another.
    virtual void SkillHintOver() = 0;

protected:
    ~ISkillHintTriger() = default;
};

/// A telegraph: a warning on the ground that fills and then becomes the attack. It closes when its work is done or its
/// caster is dead, and runs on while the fight is paused.
class SkillHint : public IQuoted {
public:
    /// Binds it to its owner, before the kind's `OnPlay`.
    void OnShow(SkillHintType type, ISkillHintTriger& owner);
    /// Once a frame, until it has closed.
    void Update(float seconds);
    /// Ends it at once; the manager releases it in the next frame.
    void CloseSelf();

    void Clear() override {}
    SkillHintType type() const { return m_SkillHintType; }
    bool finished() const { return finish; }

protected:
    LivingItem& caster() const { return *livingItem; }
    /// Where the caster's foe stands: the hero or, for the hero, the nearest monster.
    engine::Vec3 target() const;
    /// Null, and a line in the log, when the pool has none to give.
    static engine::Node* GetSkillHintObj(std::string_view name);
    /// Hides the object and forgets it; an empty reference is fine.
    static void ReturnSkillHintObj(engine::Ref<engine::Node>& object);

private:
    friend class SkillHintManager;

    virtual void OnUpdate(float seconds) = 0;
    virtual void OnClose() {}
    /// Hands its scene objects back.
    virtual void OnRecly() = 0;

    SkillHintType m_SkillHintType{};
    ISkillHintTriger* skillHintTriger = nullptr;
    engine::Ref<LivingItem> livingItem;
    std::optional<engine::Claim> castersLife;  ///< Ends when the caster goes back to its pool.
    bool finish = false;
};
