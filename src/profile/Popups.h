#pragma once

#include <vector>

#include "engine/time/Timer.h"
#include "profile/records/ItemData.h"

/// What `ObjectExtension` needs of the two popups that it opens by name. Their controllers derive from these.
namespace Popups {

/// "ShowGetItemsPanel"
class ReceivedItems {
public:
    virtual void showItems(const std::vector<ItemData>& itemDatas) = 0;

protected:
    ~ReceivedItems() = default;
};

/// "InsufficientPanel"
class MissingResource {
public:
    /// Exactly one of the three is missing.
    virtual void Updateinsu(bool ismoney, bool isjewel, bool isbook) = 0;
    /// `onGoToClick` runs if the player leaves for the shop or the home page.
    virtual void ShowEquipScroll(int itemId, engine::Callback onGoToClick) = 0;

protected:
    ~MissingResource() = default;
};

}  // namespace Popups
