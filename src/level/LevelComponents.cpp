#include "level/LevelComponents.h"

#include "level/LevelManger.h"
#include "level/MapMgr.h"
#include "level/PanelComponents.h"
#include "level/PlayerShadowCtrl.h"
#include "level/UILevelMgr.h"
#include "level/director/FightCamera.h"
#include "level/stick/DynamicJoystick.h"

void addLevelComponents(engine::ComponentTypes& types) {
    types.add<LevelManger, FightCamera, MapMgr, UILevelMgr>();
    types.add<DynamicJoystick, FixedJoystick, PlayerShadowCtrl, PlayerWeaponShadowCtrl>();
    addPanelComponents(types);
}
