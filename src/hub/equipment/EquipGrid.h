#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "profile/records/EquipData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// A piece's rank as cells and popups write it: "3X".
std::string rankText(const EquipData& piece);

/// The cell of a piece in the bag, or of one of the six worn slots. A click opens the piece's popup.
class EquipGrid : public engine::Component {
public:
    static constexpr const char* kTemplate = "EquipGrid";

    void describe(engine::Fields& fields) override;

    /// Shows a piece that is not worn.
    void showItemInfo(const EquipData& piece, bool isNeedClick);
    /// Shows what is worn on the part, or its empty slot.
    void showWearEquipByPart(EquipPartType part, bool needShowRedPoint, bool isNeedClick);
    /// Shows the red point of a worn piece while its next strengthening can be paid.
    void showCanStrengthen();

    /// `Null` for a piece of the bag.
    EquipPartType equipPartType() const { return shownPart; }
    const std::optional<EquipData>& equipData() const { return shownPiece; }

private:
    void showPiece(bool isNeedClick);
    void showEmptySlot();
    void addClick();
    void onClickIcon();

    engine::Ref<engine::Image> border, icon;
    engine::Ref<engine::Text> rank, count;
    engine::Ref<engine::Node> redpoint, addImg;

    EquipPartType shownPart = EquipPartType::Null;
    std::optional<EquipData> shownPiece;
};
