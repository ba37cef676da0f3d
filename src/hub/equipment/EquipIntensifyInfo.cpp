/*
 * Plays the banner for a finished strengthening: sets its pictures and texts, then runs two tweens
 * on it. The banner's place is saved at creation, since each run moves it away.
 */
#include "hub/equipment/EquipIntensifyInfo.h"

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "profile/ObjectExtension.h"

using namespace engine;

namespace {

constexpr float kPopSeconds = 0.3f, kFloatSeconds = 1;
constexpr float kEndY = 1360;

}  // namespace

void EquipIntensifyInfo::describe(Fields& fields) {
    fields("EquipIntensify", EquipIntensify)("effectbg", effectbg)("IntensifyScd", IntensifyScd);
    fields("addnum", addnum)("fightingnum", fightingnum);
}

void EquipIntensifyInfo::UpIntensifyInfo(int upgredLv, int frighting) {
    // A gain of 1 level takes the plain pictures, 2 or more the lucky ones.
    const bool lucky = upgredLv > 1;
    ObjectExtension::loadImageAtNativeSize(*effectbg, lucky ? "UIEquip/dqh" : "UIEquip/qh");
    ObjectExtension::loadImageAtNativeSize(*IntensifyScd, lucky ? "UIEquip/dcg" : "UIEquip/cg");
    addnum->setText(fmt::format("强化等级+{}", upgredLv));
    fightingnum->setText(fmt::format("战斗力+{}", frighting));
    popUp();
}

void EquipIntensifyInfo::popUp() {
    Node& banner = *EquipIntensify;
    // A run still under way would go on moving the banner and hide it during the new one.
    banner.killTweens();
    banner.hide();  // so that its sparks fly anew
    banner.setLocalPosition(startPosition);
    banner.setLocalScale(0);
    banner.show();
    banner.scaleTo(1, kPopSeconds);
    // The pop takes 0.3 seconds of the float's 1 second, then the banner hides.
    banner.moveLocalYTo(kEndY, kFloatSeconds).onComplete([&banner] { banner.hide(); });
}
