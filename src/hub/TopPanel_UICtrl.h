#pragma once

#include "core/ui/UIBaseCtrl.h"

enum class EquipPartType;

/// The hub's pages, from left to right.
enum class HubTab { Role = 1, Equip, Main, Talent, Shop };

/// What lies above every page of the hub: gold, diamonds and energy at the top, and the five tabs at the bottom.
/// Energy regenerates while it is shown.
class TopPanel_UICtrl : public UIBaseCtrl {
public:
    static inline engine::Ref<TopPanel_UICtrl> instance;

    void UpdatePanelData() override;

    /// Opens a page in place of the current one, and slides the highlight to its tab.
    void ChoosePanel(HubTab tab);
    /// Shows or hides a tab's red point.
    void IsPoint(HubTab tab, bool on);
    /// Whether something better can be worn on the part, or what is worn there can be strengthened.
    static bool canShowEquipRedpoint(EquipPartType equipPartType);

    /// A negative amount leaves its counter as it is.
    void UpdateTop(int money, int jewel, int power);
    /// Shows the count of talent books in place of the currencies, or those again.
    void UpdateBooks(bool isbook);
    /// Opens the popup that tells where to get what is missing.
    static void ShowInsuPanel(bool ismoney, bool isjewel, bool isbook);
    static void SaveUserinfo();

    /// Covers the bar and its tabs while a talent is being raised.
    engine::Ref<engine::Node> upmask;

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onDisable() override;

    void Init();
    void OnPower();
    void placeCurrencies();
    void startRegeneration();
    void startTimerForCheck();

    // TopPanel_UICtrlTabs.cpp
    void wireTabs();
    engine::Node& buttonOf(HubTab tab) const;
    void markTab(HubTab tab, bool isChosen);
    void slideHighlightTo(HubTab tab);
    void pressTab(HubTab tab);
    void OnEquip();
    void OnMain();
    void OnTalent();
    void promptForTab();
    void UpTalentRedPoint();
    void checkEquipRedpoint();

    HubTab nowchoose = HubTab::Main;
    engine::Ref<engine::Node> GuideMask;  ///< Keeps touches off while a step of the tutorial is about to appear.
    engine::Timer recheck;
};
