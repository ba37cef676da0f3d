#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/CameraView.h"

/// A page's window on the character that stands before the hub's role camera. All pages see the same model.
class RoleView : public engine::CameraView {
public:
    /// The model is named like its character's `show_model`. Null while there is none.
    engine::Node* model() const { return RoleObj->childCount() > 0 ? &RoleObj->child(0) : nullptr; }

    /// Puts up that character, facing the player, in place of whoever stands there.
    void show(const std::string& name);
    /// The same if nobody stands there; otherwise that one turns to face the player.
    void showUnlessTaken(const std::string& name);

private:
    void onCreate() override;

    engine::Ref<engine::Node> RoleObj;
};
