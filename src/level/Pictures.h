#pragma once

#include "engine/ui/Image.h"
#include "profile/ObjectExtension.h"

/// Shows a sprite of UIImgs/, and gives the image that sprite's size.
inline void showAtNativeSize(engine::Image& image, std::string_view spriteName) {
    ObjectExtension::loadImage(image, spriteName);
    image.setNativeSize();
}
