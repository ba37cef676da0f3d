#pragma once

#include "engine/ui/Image.h"

namespace engine {

/// Shows a value of 0..1 as the fill of an image.
class Slider : public Component {
public:
    void describe(Fields& fields) override { fields("fill", fill); }

    void setValue(float value) { fill->setFillAmount(value); }
    float value() const { return fill->fillAmount(); }

private:
    Ref<Image> fill;
};

}  // namespace engine
