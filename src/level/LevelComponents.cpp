/*
 * Registers the component classes that make up the level scene with the `ComponentTypes` it is
 * handed, grouped by what they work on, and creates none of them.
 */
#include "level/LevelComponents.h"

#include "level/LevelManger.h"
#include "level/MapMgr.h"
#include "level/PlayerShadowCtrl.h"
#include "level/UILevelMgr.h"
#include "level/director/FightCamera.h"
#include "level/hud/FightPanel_UICtrl.h"
#include "level/panels/FinishPanel_UICtrl.h"
#include "level/panels/ResurPanel_UICtrl.h"
#include "level/panels/SkillBg_UICtrl.h"
#include "level/panels/SkillInfoPanel_UICtrl.h"
#include "level/panels/SkillOverview.h"
#include "level/panels/StopPanel_UICtrl.h"
#include "level/panels/Stop_2Panel_UICtrl.h"
#include "level/panels/TestScripts.h"
#include "level/skills/RandomSkillList.h"
#include "level/skills/RandomSkillPanel_UICtrl.h"
#include "level/stick/DynamicJoystick.h"

void addLevelComponents(engine::ComponentTypes& types) {
    types.add<LevelManger, FightCamera, MapMgr, UILevelMgr>();
    // `FixedJoystick` and `PlayerWeaponShadowCtrl` have no include of their own here, so they
    // depend on the headers above. A new component needs its header there and its name in one of
    // these calls.
    types.add<DynamicJoystick, FixedJoystick, PlayerShadowCtrl, PlayerWeaponShadowCtrl>();
    types.add<FightPanel_UICtrl, RandomSkillPanel_UICtrl, RandomSkillList, ResurPanel_UICtrl, FinishPanel_UICtrl>();
    types.add<StopPanel_UICtrl, Stop_2Panel_UICtrl, SkillOverview, SkillBg_UICtrl, SkillInfoPanel_UICtrl>();
    types.add<TestScripts>();
}
