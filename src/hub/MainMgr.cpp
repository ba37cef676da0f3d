/*
 * Brings up the hub in two steps: onCreate loads the player's goods and slows the frame pace, then
 * onStart opens the panels that read those goods. From then on it waits for the StartGame event,
 * which loads the level scene.
 */
#include "hub/MainMgr.h"

#include "core/events/EventMgr.h"
#include "core/log/Debugger.h"
#include "core/scenes/SceneLoadManager.h"
#include "core/ui/UIManager.h"
#include "engine/os/FramePace.h"
#include "engine/os/Keyboard.h"
#include "hub/TopPanel_UICtrl.h"
#include "hub/home/MainPanel_UICtrl.h"
#include "profile/goods/GoodsCenterManager.h"

using namespace engine;

namespace {

struct DeveloperKey {
    char key;
    int itemId, count;
};
constexpr DeveloperKey kDeveloperKeys[] = {
    {'q', ItemId::TufkaPiece, 5}, {'w', ItemId::CatPiece, 5}, {'p', ItemId::TalentBook, 100}};

}  // namespace

void MainMgr::onCreate() {
    Instance = this;
    // A missing canvas is only logged; creation goes on.
    if (!Scene::get().find("Canvas"))
        Debugger::LogError("UIManager Load Canvas is not found!!!");
    // The top bar counts talent books as soon as it is enabled, so the goods have to be loaded
    // before onStart shows it.
    GoodsCenterManager::Instance().load();
    FramePace::get().calmWhenUntouched = true;  // the hub only drifts while nobody touches it
}

void MainMgr::onDestroy() {
    // The pace object is shared, so the flag would otherwise carry over into the next scene.
    FramePace::get().calmWhenUntouched = false;
}

void MainMgr::onStart() {
    EventMgr::AddListener(EventTypes::StartGame, this, &MainMgr::OnStartGame);
    MainPanel_uiCtrl = UIManager::Show<MainPanel_UICtrl>(false);
    TopPanel_uiCtrl = UIManager::Show<TopPanel_UICtrl>();
    UIManager::ShowUI(UIPanelNames::ClickEffectPanel);
}

void MainMgr::onFrame() {
    if (!istest)
        return;
    GoodsCenterManager& goods = GoodsCenterManager::Instance();
    for (const auto& [key, itemId, count] : kDeveloperKeys)
        if (Keyboard::get().wentDown(key)) {
            goods.AddOrUpdateItem(ItemData(itemId, count));
            Debugger::Log("item {}: {}", itemId, goods.countOf(itemId));
        }
}

void MainMgr::OnStartGame() {
    SceneLoadManager::LoadNextScene("level");
}
