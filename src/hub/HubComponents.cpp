#include "hub/HubComponents.h"

#include "hub/MainMgr.h"
#include "hub/SettingUpPanel_UICtrl.h"
#include "hub/StartManager.h"
#include "hub/TopPanel_UICtrl.h"
#include "hub/effects/ClickEffectPanel_UICtrl.h"
#include "hub/effects/CurrencyEffectPanel_UICtrl.h"
#include "hub/home/ChapterAward.h"
#include "hub/home/ChapterStrip.h"
#include "hub/home/DragImage.h"
#include "hub/home/MainPanel_UICtrl.h"

void addHubComponents(engine::ComponentTypes& types) {
    types.add<StartManager, MainMgr, TopPanel_UICtrl, SettingUpPanel_UICtrl>();
    types.add<MainPanel_UICtrl, ChapterStrip, DragImage, ChapterAward>();
    types.add<ClickEffectPanel_UICtrl, GoldEffectPanel_UICtrl, DiamondEffectPanel_UICtrl, PowerEffectPanel_UICtrl>();
}
