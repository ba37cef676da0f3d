/*
 * Finds a panel by name among the canvas's children, making it from its template the first time,
 * then stacks it, shows it and has its controller refresh. The name ties these together: it picks
 * the template, names the node and, with the suffix, the controller class. Hidden panels stay as
 * children to be shown again, while RemoveUI and RemoveAllUI destroy them.
 */
#include "core/ui/UIManager.h"

#include "core/ResManager.h"

using namespace engine;

namespace {

constexpr std::string_view kControllerSuffix = "_UICtrl";

Node* makePanel(Node& canvas, std::string_view name) {
    const Template* source = ResManager::LoadUIPrefab(name);
    if (!source)
        return nullptr;
    Node& panel = instantiate(*source, &canvas);
    panel.name = name;
    return &panel;
}

void stack(Node& canvas, Node& panel, bool top) {
    Node* clickEffects = canvas.find(UIPanelNames::ClickEffectPanel);
    // Out of the way meanwhile, so that it does not count as the topmost panel.
    if (clickEffects)
        clickEffects->makeFirst();
    // With children A, B, P and the click effects, the latter now first, P goes to index 3 on top,
    // or to 2, just under B.
    panel.setSiblingIndex(canvas.childCount() - (top ? 1 : 2));
    if (clickEffects)
        clickEffects->makeLast();
}

UIBaseCtrl& controllerOf(Node& panel) {
    const std::string className = panel.name + std::string(kControllerSuffix);
    if (!panel.get<UIBaseCtrl>() && !panel.add(className))
        throw std::logic_error(fmt::format("the panel controller {} is not a registered component", className));
    return panel.require<UIBaseCtrl>();
}

}  // namespace

Node& UIManager::canvas() {
    if (Node* found = Scene::get().find("Canvas"))
        return *found;
    throw std::logic_error(fmt::format(R"(the scene "{}" has no node "Canvas")", Scene::get().name()));
}

UIBaseCtrl* UIManager::ShowUI(Node& canvas, std::string_view name, bool top) {
    Node* existing = canvas.find(name);
    Node* panel = existing ? existing : makePanel(canvas, name);
    if (!panel)
        return nullptr;
    stack(canvas, *panel, top);
    if (existing)
        panel->show();

    UIBaseCtrl& controller = controllerOf(*panel);
    controller.setEnabled(true);
    controller.UpdatePanelData();
    return &controller;
}

UIBaseCtrl& UIManager::showPanelOf(const std::type_info& controller, bool top) {
    const std::string className = engine::typeName(controller);
    // "ShopGetRewards_UICtrl" is cut at 14 to "ShopGetRewards"; a name without the suffix stays
    // whole.
    const std::string name = className.substr(0, className.rfind(kControllerSuffix));
    if (UIBaseCtrl* shown = ShowUI(name, top))
        return *shown;
    throw std::logic_error(fmt::format("the panel {} has no template", name));
}

void UIManager::HideUI(Node& canvas, std::string_view name) {
    if (Node* panel = canvas.find(name)) {
        // Moved to the bottom, so that a hidden panel does not count as the topmost one in stack.
        panel->makeFirst();
        panel->hide();
    }
}

void UIManager::RemoveUI(Node& canvas, std::string_view name) {
    if (Node* panel = canvas.find(name))
        panel->destroy();
}

void UIManager::RemoveAllUI(Node& canvas) {
    for (Node& panel : canvas.children())
        panel.destroy();
}
