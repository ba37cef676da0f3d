/*
 * Turns a bare resource name into a path and asks the engine's Resources for it. The loaders
 * differ only in the folder and in the resource type they request; all but FindMapPfb go through
 * `load`, which keeps the check for an empty name in one place. GetEquipPartPath gives a folder
 * and loads nothing.
 */
#include "core/ResManager.h"

#include "config/ContentPaths.h"
#include "config/TableText.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/Font.h"

using namespace engine;

namespace {

// Folder and name are joined with nothing between them, so a root has to end in its slash:
// "Prefabs/Font/" and "main" give "Prefabs/Font/main".
constexpr std::string_view pathMapRoot = ContentPaths::kMaps;
constexpr std::string_view pathExtraRoot = ContentPaths::kEffects;
constexpr std::string_view pathDropRoot = "Prefabs/DropItem/";
constexpr std::string_view pathCharactorRoot = ContentPaths::kCharacters;
constexpr std::string_view pathUIPrefabs = "Prefabs/UIPrefabs/";
constexpr std::string_view pathScenePrefabs = "Prefabs/Scenes/";
constexpr std::string_view pathFontRoot = "Prefabs/Font/";
constexpr std::string_view pathAudioRoot = ContentPaths::kAudios;
constexpr std::string_view pathUIImgs = ContentPaths::kPictures;
constexpr std::string_view pathMaterialRoot = "Material/";
constexpr std::string_view pathCSVConfig = TableText::kFolder;

// An empty name is caught before the join, since the path would otherwise be the folder itself.
template <class Kind>
const Kind* load(std::string_view folder, std::string_view name) {
    return name.empty() ? nullptr : Resources::get().load<Kind>(std::string(folder).append(name));
}

}  // namespace

const Sprite* ResManager::LoadUISprite(std::string_view name) {
    return load<Sprite>(pathUIImgs, name);
}

// Shares its folder with LoadUISprite; only the requested type decides which form of the picture
// comes back.
const Texture* ResManager::LoadUITexture(std::string_view name) {
    return load<Texture>(pathUIImgs, name);
}

const Template* ResManager::LoadUIPrefab(std::string_view name) {
    return load<Template>(pathUIPrefabs, name);
}

const Template* ResManager::LoadExtraPrefab(std::string_view name) {
    return load<Template>(pathExtraRoot, name);
}

const Template* ResManager::LoadDropItem(std::string_view name) {
    return load<Template>(pathDropRoot, name);
}

const Template* ResManager::LoadCharactorPfb(std::string_view name) {
    return load<Template>(pathCharactorRoot, name);
}

// The sub-folder joins the root, not the name, so an empty name still gives null when `extraPath`
// is set.
const Template* ResManager::LoadMapPfb(std::string_view name, std::string_view extraPath) {
    return load<Template>(std::string(pathMapRoot).append(extraPath), name);
}

const Template* ResManager::FindMapPfb(std::string_view name) {
    return name.empty() ? nullptr : Resources::get().tryLoad<Template>(std::string(pathMapRoot).append(name));
}

const Template* ResManager::LoadScenePrefab(std::string_view name) {
    return load<Template>(pathScenePrefabs, name);
}

const Material* ResManager::LoadMaterial(std::string_view name) {
    return load<Material>(pathMaterialRoot, name);
}

const Font* ResManager::LoadFont(std::string_view name) {
    return load<Font>(pathFontRoot, name);
}

const AudioClip* ResManager::LoadAudioClip(std::string_view name) {
    return load<AudioClip>(pathAudioRoot, name);
}

const TableText* ResManager::LoadGameConfig(std::string_view name) {
    return load<TableText>(pathCSVConfig, name);
}

// Hands out the pointer without a copy, so the folder's text has to end in a null character and
// outlive the call.
const char* ResManager::GetEquipPartPath(int part) {
    return ContentPaths::equipPartFolder(part).data();
}
