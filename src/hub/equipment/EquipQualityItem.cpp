/*
 * Keeps one quality's tick in the active state of `choose`, and announces each click's result to
 * whoever lists the pieces.
 */
#include "hub/equipment/EquipQualityItem.h"

#include "core/events/EventMgr.h"
#include "engine/ui/Button.h"
#include "profile/ObjectExtension.h"

using namespace engine;

void EquipQualityItem::onStart() {
    node().require<Button>().clicked.connect(this, &EquipQualityItem::onCheckBoxClick);
}

void EquipQualityItem::initData(EquipmentQuality value) {
    quality = value;
    // `quality` must be set first, because `setChooseStatus` ignores any value other than the
    // box's own.
    setChooseStatus(quality, quality >= EquipmentQuality::Commom && quality <= EquipmentQuality::Excellent);
}

void EquipQualityItem::setChooseStatus(EquipmentQuality value, bool isChoose) {
    if (value == quality)
        choose->setActive(isChoose);
}

void EquipQualityItem::onCheckBoxClick() {
    ObjectExtension::playButtonAudio();
    setChooseStatus(quality, !isChoose());
    EventMgr::DispatchEvent(EventTypes::ChooseEquipQualityChange, quality, isChoose());
}
