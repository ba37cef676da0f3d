/*
 * Takes one arrow from the pool for each angle, arms it, places it ahead of the shooter and sends
 * it in a straight line. The arrow goes back to the pool when its flight completes, whether or not
 * it met the hero.
 */
#include "enemies/projectiles/FoxArrowManage.h"

#include "combat/LivingItem.h"
#include "core/log/Debugger.h"
#include "enemies/projectiles/FoxArrow.h"

using namespace engine;

namespace {

constexpr float kScale = 0.4f;
constexpr float kHeight = 1.5f;
constexpr float kHeadStart = 4;

}  // namespace

void FoxArrowManage::LaunchMulArrow(LivingItem& shooter, std::span<const float> arrAngs, float distance, float damage,
                                    float flyTm) {
    const Vec3 origin = shooter.node().position() + kUp * kHeight;
    for (const float angle : arrAngs) {
        Node* arrow = arrowPool.GetOneGameObject("huli_arrow", LoadType::Character);
        if (!arrow) {
            // Only this angle is lost; the loop still tries the others.
            Debugger::LogWarning("No arrow is left: that shot is skipped");
            continue;
        }
        arrow->require<FoxArrow>().arm(shooter, damage);
        arrow->setLocalScale(kScale);
        // The rotation must be set before the position and the target, as both are taken along the
        // arrow's forward().
        arrow->setRotation(fromYaw(shooter.node().euler().y + angle));
        arrow->setPosition(origin + arrow->forward() * kHeadStart);
        arrow->show();
        // The target is measured from the origin, not from the head start: a distance of 30 leaves
        // 26 units to fly in flyTm.
        arrow->moveTo(origin + arrow->forward() * distance, flyTm).ease(Ease::InOutSine).onComplete([this, arrow] {
            arrow->hide();
            arrowPool.GiveBackGameObject(*arrow);
        });
    }
}
