#pragma once

#include "core/UnitySingleton.h"
#include "core/ui/UIBaseCtrl.h"
#include "core/ui/UIPanelNames.h"

/// Opens, stacks and hides panels. The panel "X" is made from the template Prefabs/UIPrefabs/X as a child of a canvas,
/// and has the controller `X_UICtrl`.
class UIManager : public UnitySingleton<UIManager> {
public:
    /// The scene's node "Canvas", which the shorter forms work on. Throws if there is none.
    static engine::Node& canvas();

    /// Shows the panel and has it refresh. With `top` it covers the others, without it lies just beneath the topmost
    /// one; the click effects stay above all. Null if the panel has no template.
    static UIBaseCtrl* ShowUI(engine::Node& canvas, std::string_view name, bool top);
    static UIBaseCtrl* ShowUI(std::string_view name, bool top = true) { return ShowUI(canvas(), name, top); }
    /// Shows the controller's panel: `UIManager::Show<ShopGetRewards_UICtrl>().showGold(100)`. Throws if it has none.
    template <class Controller>
    static Controller& Show(bool top = true) {
        return dynamic_cast<Controller&>(showPanelOf(typeid(Controller), top));
    }

    /// Harmless for a panel that was never shown.
    static void HideUI(engine::Node& canvas, std::string_view name);
    static void HideUI(std::string_view name) { HideUI(canvas(), name); }

    static void RemoveUI(engine::Node& canvas, std::string_view name);
    static void RemoveAllUI(engine::Node& canvas);

private:
    static UIBaseCtrl& showPanelOf(const std::type_info& controller, bool top);
};
