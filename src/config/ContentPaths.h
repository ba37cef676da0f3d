#pragma once

#include <array>
#include <string_view>

// Where the files that the tables name lie, below the content's folders: the game loads them from here, and the start
// check looks for them here, so that the two cannot disagree.
namespace ContentPaths {

inline constexpr std::string_view kMaps = "Prefabs/Map/";
inline constexpr std::string_view kMapPieces = "YuZhiTi/";  ///< below kMaps: the pieces of a chapter's map
inline constexpr std::string_view kCharacters = "Prefabs/Characters/";
inline constexpr std::string_view kHubRoles = "MainRole/";  ///< below kCharacters: the characters as the hub shows them
inline constexpr std::string_view kPictures = "UIImgs/";
inline constexpr std::string_view kAudios = "Audios/";
inline constexpr std::string_view kEffects = "Prefabs/ExtraItem/";  ///< effects, and other things put in a fight

// Folders of pictures, below kPictures
inline constexpr std::string_view kCommonPictures = "UICommon/";  ///< items and heads
inline constexpr std::string_view kSkillPictures = "Skill_SkillsIcon/";
inline constexpr std::string_view kTalentPictures = "UITalent/";
/// A talent's picture once it has a level.
inline constexpr std::string_view kLitTalent = "_light";

/// The picture folder of an equipment part from 1 to 6; empty for any other.
inline std::string_view equipPartFolder(int part) {
    static constexpr std::array<std::string_view, 6> kFolders = {
        "UICommon_Weapon", "UICommon_Hat", "UICommon_Clothes", "UICommon_Glove", "UICommon_Shoes", "UICommon_Ring"};
    return part >= 1 && part <= std::ssize(kFolders) ? kFolders[size_t(part - 1)] : "";
}

/// The chapters' pictures, numbered as CfgLevel's `chapter_icon` numbers them ("zj7"), go five to a folder.
inline constexpr int kChapterPictures = 20;

/// The folder, below kPictures, of the chapter picture numbered from 1 to kChapterPictures.
inline std::string_view chapterPictureFolder(int number) {
    static constexpr std::array<std::string_view, 4> kFolders = {"UIMain/", "UIMain_2/", "UIMain_3/", "UIMain_4/"};
    constexpr int kPerFolder = kChapterPictures / int(kFolders.size());
    return kFolders.at(size_t((number - 1) / kPerFolder));
}

}  // namespace ContentPaths
