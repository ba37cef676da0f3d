#pragma once

#include <optional>

#include "engine/render/Bitmap.h"

namespace engine {

/// The size that a window opens at: the asked one, or else the usual 540 x 960 enlarged to the display. Either is
/// shrunk, keeping its shape, until it leaves room for a title bar on the part of the display that windows may take,
/// where that is known.
PixelSize windowSize(std::optional<PixelSize> asked, std::optional<PixelSize> usableDisplay);

}  // namespace engine
