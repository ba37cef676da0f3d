#pragma once

#include <string_view>

namespace engine {
class AudioClip;
class Font;
class Material;
class Sprite;
class Template;
class Texture;
}  // namespace engine

struct TableText;

/// Knows the folder of each kind of resource. A resource is read once and then shared; a missing one, or an empty name,
/// gives null.
class ResManager {
public:
    static const engine::Sprite* LoadUISprite(std::string_view name);
    static const engine::Texture* LoadUITexture(std::string_view name);
    static const engine::Template* LoadUIPrefab(std::string_view name);
    static const engine::Template* LoadExtraPrefab(std::string_view name);
    static const engine::Template* LoadDropItem(std::string_view name);
    static const engine::Template* LoadCharactorPfb(std::string_view name);
    /// `extraPath` is a sub-folder, with its slash.
    static const engine::Template* LoadMapPfb(std::string_view name, std::string_view extraPath = "");
    /// A chapter's map, or null without a word: for code that tells the miss itself.
    static const engine::Template* FindMapPfb(std::string_view name);
    static const engine::Template* LoadScenePrefab(std::string_view name);
    static const engine::Material* LoadMaterial(std::string_view name);
    static const engine::Font* LoadFont(std::string_view name);
    static const engine::AudioClip* LoadAudioClip(std::string_view name);
    static const TableText* LoadGameConfig(std::string_view name);

    /// The sprite folder of an equipment part from 1 to 6; empty for any other.
    static const char* GetEquipPartPath(int part);
};
