#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"

/// What a script can see of the game.
namespace playtest {

/// The active node at a scene-wide path, or null. `Name[2]` is the second active sibling of that name.
engine::Node* findVisible(std::string_view path);
/// Like `findVisible`, but a miss is a Failure.
engine::Node& visibleNode(std::string_view path);

/// The middle of a control, or the place of something in the world, on the screen.
engine::Vec2 screenPoint(const engine::Node& node);
bool isOnScreen(engine::Vec2 point);

/// The node's text; if it has none, those of its active descendants, joined by blanks.
std::string textOf(const engine::Node& node);

/// One line for each node, with its components, its text and its place on the screen. Hidden ones are not opened.
std::string describeTree(const engine::Node& node);

/// The JSON saved under "KEY" or "KEY/JSON/POINTER"; nothing if there is none.
std::optional<std::string> savedJson(std::string_view path);

}  // namespace playtest
