#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The picture of a chapter under `UIImgs/`, as "UIMain_2/zj6", from its levels' `chapter_icon`: two letters and the
/// picture's number, from 1. The pictures go five to a folder (`UIMain`, `UIMain_2`, ...). Nothing if the cell is not
/// of that shape, or its number has no folder: the chapter is shown without a picture.
std::optional<std::string> chapterPicture(std::string_view chapterIcon);
