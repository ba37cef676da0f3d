/*
 * Turns a chapter icon such as "zj10" into a path below the pictures' folder, here
 * "UIMain_2/zj10", as (10 - 1) / 5 picks the second folder.
 */
#include "config/ChapterPicture.h"

#include <array>

#include "engine/base/Text.h"

namespace {

constexpr std::array kFolders = {"UIMain/", "UIMain_2/", "UIMain_3/", "UIMain_4/"};
constexpr int kPicturesPerFolder = 5;
constexpr std::size_t kPrefixLength = 2;

}  // namespace

std::optional<std::string> chapterPicture(std::string_view chapterIcon) {
    if (chapterIcon.size() <= kPrefixLength)
        return std::nullopt;
    // Text that is no number becomes 0, which the range check below turns away.
    const int number = engine::parseNumber<int>(chapterIcon.substr(kPrefixLength)).value_or(0);
    if (number < 1 || number > kPicturesPerFolder * std::ssize(kFolders))
        return std::nullopt;
    return std::string(kFolders[(number - 1) / kPicturesPerFolder]).append(chapterIcon);
}
