/*
 * Names the panels for the calls of UIManager, which uses the same text to find the node, load the
 * template and build the controller's class name. A changed value therefore needs the template and
 * the class renamed with it. These are plain pointers: compare them as std::string_view, since ==
 * between two of them compares addresses.
 */
#pragma once

/// A panel's name is that of its template and of its node; its controller's class adds "_UICtrl".
namespace UIPanelNames {

inline constexpr const char* MainPanel = "MainPanel";
inline constexpr const char* TopPanel = "TopPanel";
inline constexpr const char* RolePanel = "RolePanel";
inline constexpr const char* EquipPanel = "EquipPanel";
inline constexpr const char* EquipBagTipsPanel = "EquipBagTipsPanel";
inline constexpr const char* EquipStrengthenPanel = "EquipStrengthenPanel";
inline constexpr const char* EquipStrengthenShortPanel = "EquipStrengthenShortPanel";
inline constexpr const char* EquipResolvePanel = "EquipResolvePanel";
inline constexpr const char* EquipDetailsPanel = "EquipDetailsPanel";
inline constexpr const char* TalentPanel = "TalentPanel";
inline constexpr const char* ShopPanel = "ShopPanel";
inline constexpr const char* ShopGetRewards = "ShopGetRewards";
inline constexpr const char* TaskPanel = "TaskPanel";
inline constexpr const char* SevenDaySignPanel = "SevenDaySignPanel";
inline constexpr const char* OnHookPanel = "OnHookPanel";
inline constexpr const char* MoneyPanel = "MoneyPanel";
inline constexpr const char* JewelPanel = "JewelPanel";
inline constexpr const char* PowerPanel = "PowerPanel";
inline constexpr const char* InsufficientPanel = "InsufficientPanel";
// UIManager looks this one up whenever a panel is shown, and puts it back as the last child, above
// the panel.
inline constexpr const char* ClickEffectPanel = "ClickEffectPanel";
inline constexpr const char* FightPanel = "FightPanel";
inline constexpr const char* ResurPanel = "ResurPanel";
inline constexpr const char* FinishPanel = "FinishPanel";
inline constexpr const char* SkillInfoPanel = "SkillInfoPanel";
inline constexpr const char* StopPanel = "StopPanel";
// The underscore does not disturb the name lookup: only the whole "_UICtrl" is cut off, so
// "Stop_2Panel_UICtrl" still gives this name.
inline constexpr const char* Stop_2Panel = "Stop_2Panel";
inline constexpr const char* RandomSkillPanel = "RandomSkillPanel";
inline constexpr const char* HintPanel = "HintPanel";
inline constexpr const char* GoldEffectPanel = "GoldEffectPanel";
inline constexpr const char* DiamondEffectPanel = "DiamondEffectPanel";
inline constexpr const char* PowerEffectPanel = "PowerEffectPanel";
inline constexpr const char* ShowGetItemsPanel = "ShowGetItemsPanel";

}  // namespace UIPanelNames
