#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The result of a strengthening: a banner that pops up, floats away and hides.
class EquipIntensifyInfo : public engine::Component {
public:
    void describe(engine::Fields& fields) override;

    /// Plays the banner for a gain of `upgredLv` levels and `frighting` fight power.
    void UpIntensifyInfo(int upgredLv, int frighting);

private:
    void onCreate() override { startPosition = EquipIntensify->localPosition(); }
    void onEnable() override { EquipIntensify->hide(); }
    void popUp();

    engine::Ref<engine::Node> EquipIntensify;
    engine::Ref<engine::Image> effectbg, IntensifyScd;
    engine::Ref<engine::Text> addnum, fightingnum;

    engine::Vec3 startPosition{0};
};
