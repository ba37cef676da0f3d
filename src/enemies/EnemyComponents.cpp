/*
 * Registers the component classes of monsters, projectiles, skills and hints with the engine's
 * type list in one call.
 */
#include "enemies/EnemyComponents.h"

#include "enemies/hints/SkillHintItem.h"
#include "enemies/hints/SkillHintManager.h"
#include "enemies/hints/SkillHint_vecticle.h"
#include "enemies/monsters/BearFighter.h"
#include "enemies/monsters/BearLeader.h"
#include "enemies/monsters/Daodanhou.h"
#include "enemies/monsters/MasterFox.h"
#include "enemies/monsters/OneEyeWolf.h"
#include "enemies/monsters/PigLeader.h"
#include "enemies/monsters/QuanWangHu.h"
#include "enemies/monsters/ThinFox.h"
#include "enemies/monsters/XiniuLeader.h"
#include "enemies/projectiles/FoxArrow.h"
#include "enemies/projectiles/HouziBomb.h"
#include "enemies/skills/SkillWaveBeam.h"

void addEnemyComponents(engine::ComponentTypes& types) {
    // A new class needs both its header above and its name in one of these lists. QuanWangWave and
    // SkillHint_vecticleItem have no header of their own name here.
    types.add<Daodanhou, PigLeader, XiniuLeader, QuanWangHu, OneEyeWolf, ThinFox, MasterFox, BearFighter, BearLeader>();
    types.add<SkillWaveBeam, QuanWangWave, HouziBomb, FoxArrow>();
    types.add<SkillHintManager, SkillHintItem, SkillHint_vecticleItem>();
}
