/*
 * Registers the hub's component classes with the engine's type table in a single call, so one
 * function has to change when a hub component is added or removed. The groups follow the pages:
 * the title and frame of the hub, home, effects, roles and talents, then equipment in three calls.
 */
#include "hub/HubComponents.h"

#include "hub/MainMgr.h"
#include "hub/RisingNotice.h"
#include "hub/SettingUpPanel_UICtrl.h"
#include "hub/StartManager.h"
#include "hub/TopPanel_UICtrl.h"
#include "hub/effects/ClickEffectPanel_UICtrl.h"
#include "hub/effects/CurrencyEffectPanel_UICtrl.h"
#include "hub/equipment/EquipDetailsPanel_UICtrl.h"
#include "hub/equipment/EquipGrid.h"
#include "hub/equipment/EquipIntensifyInfo.h"
#include "hub/equipment/EquipItemGrid.h"
#include "hub/equipment/EquipPanel_UICtrl.h"
#include "hub/equipment/EquipQualityItem.h"
#include "hub/equipment/EquipResolvePanel_UICtrl.h"
#include "hub/equipment/EquipStrengthenPanel_UICtrl.h"
#include "hub/home/ChapterAward.h"
#include "hub/home/ChapterStrip.h"
#include "hub/home/DragImage.h"
#include "hub/home/MainPanel_UICtrl.h"
#include "hub/roles/RolePanel_UICtrl.h"
#include "hub/roles/RoleView.h"
#include "hub/talents/TalentPanel_UICtrl.h"

void addHubComponents(engine::ComponentTypes& types) {
    types.add<StartManager, MainMgr, TopPanel_UICtrl, SettingUpPanel_UICtrl>();
    types.add<MainPanel_UICtrl, ChapterStrip, DragImage, ChapterAward>();
    // The shared base CurrencyEffectPanel_UICtrl is not in the list: its constructor is protected
    // and wants the path of a counter icon. Only the three subclasses, which supply that path, can
    // be created.
    types.add<ClickEffectPanel_UICtrl, GoldEffectPanel_UICtrl, DiamondEffectPanel_UICtrl, PowerEffectPanel_UICtrl>();
    types.add<RolePanel_UICtrl, RoleView, TalentPanel_UICtrl>();
    types.add<EquipPanel_UICtrl, EquipGrid, EquipItemGrid, RisingNotice, EquipDetailsPanel_UICtrl>();
    types.add<EquipStrengthenPanel_UICtrl, EquipStrengthenShortPanel_UICtrl, EquipBagTipsPanel_UICtrl>();
    types.add<EquipIntensifyInfo, EquipResolvePanel_UICtrl, EquipQualityItem>();
}
