#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "profile/records/EquipData.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// A small cell: an item with its count, or a piece of equipment that can be ticked.
class EquipItemGrid : public engine::Component {
public:
    static constexpr const char* kTemplate = "EquipItemGrid";

    void describe(engine::Fields& fields) override;

    /// Shows an item, as yet without a count.
    void showItemInfo(const ItemData& item, bool isChoose);
    /// Shows a piece, ticked if it has one of the qualities.
    void showEquipInfo(const EquipData& piece, const std::vector<EquipmentQuality>& equipmentQualities);
    /// In white, or else in red.
    void showCount(int count, bool isCountWhite);
    /// "count/needcount"; unless it is all white, the part before `needcount` is red.
    void ShowScrollCount(int count, int needcount, bool iscountWhite);

    /// From now on a click flips the tick and announces `ChooseEquipClick`.
    void addChooseClick();
    /// Takes that tick if it shows a piece of that quality.
    void onChooseEquipQualityChange(EquipmentQuality quality, bool isChoose);

    const std::optional<EquipData>& equipData() const { return shownPiece; }
    EquipmentQuality getEquipmentQuality() const { return shownPiece ? shownPiece->quality() : EquipmentQuality::Null; }
    bool isChoose() const { return choose->active(); }

private:
    void show(const ItemData& item, bool isChoose);
    void setCounts(std::string white, std::string red);
    void onAddChooseClick();

    engine::Ref<engine::Image> border, icon;
    engine::Ref<engine::Text> countWhite, countRed, rank;
    engine::Ref<engine::Node> choose;

    std::optional<EquipData> shownPiece;
};
