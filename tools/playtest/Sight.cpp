/*
 * Finds nodes of the running scene by path, and tells where they are, what they say and what has
 * been saved. A path may number its nodes, as in `List/Item[2]/Label`, and then only visible
 * namesakes count. Lookups by findVisible() return null for what is missing or hidden, while
 * visibleNode() throws a Failure instead. The tree description builds on the same helpers for text
 * and position.
 */
#include "playtest/Sight.h"

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Text.h"
#include "playtest/Script.h"

using namespace engine;

namespace playtest {
namespace {

Node* namesake(const Node& first, int ordinal) {
    // Counts from 1 among the active siblings, the first node included. A node without a parent is
    // looked up among the children of the scene's root. An ordinal of 0 or below, or beyond the
    // last namesake, gives null.
    for (Node& sibling : (first.parent() ? *first.parent() : Scene::get().root()).children())
        if (sibling.activeInScene() && sibling.name == first.name && --ordinal == 0)
            return &sibling;
    return nullptr;
}

/// Follows the path from `start`, or from anywhere if that is null.
Node* follow(const Node* start, std::string_view path) {
    // For `List/Item[2]/Label`, open is 9 and close is 11: `List/Item` is found, its second
    // visible namesake taken, and `Label` followed from there. Without a bracket both are npos,
    // and the path is looked up whole.
    const size_t open = path.find('['), close = path.find(']', open);
    const std::string_view plain = close == path.npos ? path : path.substr(0, open);
    Node* node = start ? start->find(plain) : Scene::get().find(plain);
    if (!node || close == path.npos)
        return node;
    // What is not a number becomes 0, which matches no sibling.
    node = namesake(*node, parseNumber<int>(path.substr(open + 1, close - open - 1)).value_or(0));
    // Skips the bracket and the slash after it.
    return node && close + 2 < path.size() ? follow(node, path.substr(close + 2)) : node;
}

void describe(const Node& node, int depth, std::string& lines) {
    lines += std::string(2 * depth, ' ') + node.name;
    if (!node.active()) {
        lines += " (hidden)\n";
        // Nothing below a hidden node is listed.
        return;
    }
    // Drops the namespaces, so `engine::Text` is shown as `<Text>`.
    for (const Component& component : node.components())
        lines += fmt::format(" <{}>", split(typeName(typeid(component)), ':').back());
    // Written as JSON, so that line breaks in the text are escaped and the node keeps to one line.
    if (node.get<Text>())
        lines += fmt::format(" {}", Json(textOf(node)).dump());
    if (node.hasRect()) {
        const Vec2 point = screenPoint(node), size = node.rect().size();
        lines += fmt::format(" at {:.0f} {:.0f}, {:.0f}x{:.0f}", point.x, point.y, size.x, size.y);
    }
    lines += '\n';
    for (const Node& child : node.children())
        describe(child, depth + 1, lines);
}

}  // namespace

Node* findVisible(std::string_view path) {
    Node* node = follow(nullptr, path);
    return node && node->activeInScene() ? node : nullptr;
}

Node& visibleNode(std::string_view path) {
    if (Node* node = findVisible(path))
        return *node;
    throw Failure(fmt::format("nothing visible is called {} in scene {}", path, Scene::get().name()));
}

Vec2 screenPoint(const Node& node) {
    // The bounds of a node with a rectangle already are in screen units; any other node has to be
    // projected by the camera, and fails without one.
    if (node.hasRect())
        return node.rect().worldBounds().center();
    const Camera* camera = Camera::main();
    if (!camera)
        throw Failure(fmt::format("no camera shows {}", node.path()));
    return camera->worldToScreen(node.position());
}

bool isOnScreen(Vec2 point) {
    // A point inside is unchanged by clamping, and the edges count as inside. (-1, 5) becomes (0,
    // 5) and so is off the screen.
    return point == glm::clamp(point, Vec2(0), kScreenSize);
}

std::string textOf(const Node& node) {
    // A node's own text wins over that of its children, even if it is empty.
    if (const Text* text = node.get<Text>())
        return text->plainText();
    std::string joined;
    // Hidden and empty children are passed over, so no double blanks arise.
    for (const Node& child : node.children())
        if (const std::string text = child.active() ? textOf(child) : ""; !text.empty())
            joined += (joined.empty() ? "" : " ") + text;
    return joined;
}

std::string describeTree(const Node& node) {
    std::string lines;
    describe(node, 0, lines);
    return lines;
}

std::optional<std::string> savedJson(std::string_view path) {
    // `audio/music/volume` splits into the key `audio` and the JSON pointer `/music/volume`, which
    // needs its leading slash. Without a slash the pointer is empty and stands for the whole
    // value.
    const size_t slash = std::min(path.find('/'), path.size());
    const std::string key(path.substr(0, slash));
    const std::string* text = SaveStore::get().text(key);
    // Preferences are asked only for a key that the save store lacks.
    if (!text)
        text = Preferences::get().text(key);
    if (!text)
        return std::nullopt;
    const Json value = parseJson(*text, key);
    const Json::json_pointer pointer{std::string(path.substr(slash))};
    // A pointer that leads nowhere gives nothing, whereas a stored null gives the text `null`.
    return value.contains(pointer) ? std::optional(value.at(pointer).dump()) : std::nullopt;
}

}  // namespace playtest
