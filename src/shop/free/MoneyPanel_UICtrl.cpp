/*
 * Bases the gold on the present chapter in the "Main" scene and on chapter 1 elsewhere, then
 * refreshes the fight panel if there is one.
 */
#include "shop/free/MoneyPanel_UICtrl.h"

#include "core/log/Debugger.h"
#include "engine/scene/Scene.h"
#include "level/hud/FightPanel_UICtrl.h"

using namespace engine;

int MoneyPanel_UICtrl::chapter() const {
    return Scene::get().name() == "Main" ? FreeCurrencyPanel::chapter() : 1;
}

void MoneyPanel_UICtrl::onGranted() {
    if (FightPanel_UICtrl::instance)
        FightPanel_UICtrl::instance->InitInfo();
    Debugger::Log("MyGameMgr.Instance.userInfo.usermoney: {}", MyGameMgr::Instance().userItemInfo.usermoney);
}
