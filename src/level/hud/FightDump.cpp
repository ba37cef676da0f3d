/*
 * Writes one snapshot of the fight to the debug log: the level, the hero's places and movement
 * flags, then a line for each monster.
 */
#include "level/hud/FightDump.h"

#include "combat/army/ArmyItem.h"
#include "combat/hero/TufkaItem.h"
#include "core/log/Debugger.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

// One decimal is kept, so 1.26 is logged as 1.3.
std::string text(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

}  // namespace

void logFightDump(const Fight& fight) {
    const TufkaItem& hero = *fight.tkItem;
    Debugger::Log("level {}, paused {}", fight.curLevel, fight.isPaused);
    Debugger::Log("hero at {}, last stood at {}, bound for {}, state {}", text(hero.position()),
                  text(hero.GetLastStandPos()), text(hero.walkTarget()), hero.curAniState);
    Debugger::Log("ultimate {}, rolling {}, trigger {}, dashing {}", hero.isCriing(), hero.IsSprinting(),
                  hero.node().require<Collider>().isTrigger(), hero.isViewDash);
    // The number is only the place in the list at this moment, so a monster may have another one
    // in the next dump. Hidden monsters are listed too, with `shown false`.
    for (int index = 0; const ArmyItem* monster : fight.monsters())
        Debugger::Log("monster {} {}, shown {}, at {}", index++, monster->node().name, monster->node().active(),
                      text(monster->position()));
}
