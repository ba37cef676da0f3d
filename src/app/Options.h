#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"

/// How the game is to be started.
struct Options {
    /// Where the profile lives; empty keeps it in memory.
    std::string dataDir;
    /// Folders whose files take the place of the shipped ones; the last one wins.
    std::vector<std::string> content;
    std::optional<engine::PixelSize> size;
    /// Fields of the first scene's `MyGameMgr`, with their values as JSON.
    std::map<std::string, std::string> switches;
    bool phone = false;

    /// Takes "540x960". Throws `BadOption`.
    void setSize(std::string_view text);
    /// Takes "NAME=VALUE". Throws `BadOption`.
    void setSwitch(std::string_view assignment);
};
