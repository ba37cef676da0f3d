#pragma once

#include <string>

#include "core/ui/UIBaseCtrl.h"
#include "engine/scene/Node.h"

class RoleView;
struct RoleInfo;

/// The characters page: one character on the pedestal with its stars, and the list to choose from.
class RolePanel_UICtrl : public UIBaseCtrl {
public:
    /// Shows the owned character with this `show_model`.
    void OnChooseRole(const std::string& name);
    /// Makes the shown character the fighter, with the bonus of the stars that it has now.
    void OnUsing();
    /// Spends fragments on the shown character's next star.
    void OnUp();
    /// Shows or hides the bonus icon's popup.
    void OnRoleAdd();

private:
    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

    void InitRoleBg();
    /// Copies one of the three item templates into the list.
    engine::Node& addItem(const std::string& kind, const std::string& name, const std::string& icon);
    engine::Node& addOwnedItem(const std::string& kind, const std::string& name, const std::string& role);

    /// Null if nobody stands on the pedestal.
    RoleInfo* shownRole() const;
    void ShowRoleAdd();
    void RoleAdds(const RoleInfo& role);
    void ShowRolePiece(const RoleInfo& role);
    void showUseButton(bool lit);

    engine::Ref<RoleView> roleView;
    engine::Ref<engine::Node> dizuo, scrollview, content, attributeAddBg;
};
