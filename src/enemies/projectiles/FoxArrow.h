#pragma once

#include "engine/scene/Node.h"

class LivingItem;

/// An arrow of the archer's fan. It hurts the hero each time they meet, and flies on.
class FoxArrow : public engine::Component {
public:
    void arm(LivingItem& shooter, float hitDamage);

private:
    void onTriggerEnter(engine::Collider& other) override;

    float damage = 0;
    engine::Ref<LivingItem> livingItem;
    std::optional<engine::Claim> shootersLife;  ///< Ends when the shooter goes back to its pool.
};
