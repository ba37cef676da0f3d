/*
 * Expands a written template by laying its JSON over a result that starts out null. For each node
 * the extended template goes first, then the node's own fields, then its children, and "at"
 * changes last, so a later step can override an earlier one. An extended file gets a fresh scope
 * and sees nothing of the caller's but what "with" passes. The rest reads a rect's anchors and
 * puts a written layout onto a Rect.
 */
#include "engine/scene/Blueprint.h"

#include "engine/content/Parameters.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;

// These keys steer the expansion and are not copied into the node. "name" is not one of them, so
// it is copied like an ordinary field.
bool isDirective(std::string_view key) {
    constexpr std::array kDirectives{"params", "extends", "with", "each", "if", "remove", "children", "at"};
    return std::ranges::find(kDirectives, key) != kDirectives.end();
}

// Searches the first "among" children and returns the first match, or end() if there is none. A
// null name matches nothing, so nameless children are not found.
Json::iterator findChild(Json& node, const Json& name, size_t among) {
    Json& children = node["children"];
    const auto end = children.begin() + std::ptrdiff_t(std::min(among, children.size()));
    const auto found = std::find_if(children.begin(), end, [&](const Json& child) {
        return !name.is_null() && child.contains("name") && child["name"] == name;
    });
    return found == end ? children.end() : found;
}

/// Lays written nodes over the result so far, within one file's parameters.
class Expander {
public:
    Expander(Parameters scope, int depth) : scope(std::move(scope)), depth(depth) {}

    /// Applies a whole file, given the arguments that it is called with.
    static void applyFile(Json& node, const Json& written, const std::string& file, const Json& arguments, int depth) {
        Parameters scope(file);
        // Depth grows by one with each "extends", so a template that leads back to itself stops
        // here instead of recursing without end.
        if (depth > kDeepestNesting)
            scope.fail("it extends itself");
        const Json declared = written.contains("params") ? written["params"] : Json::object();
        for (const auto& [name, value] : arguments.items())
            if (!declared.contains(name))
                scope.fail(fmt::format("it has no parameter \"{}\"", name));
        // Arguments were substituted in the caller's scope and are taken as they are. A fallback
        // is worked out in this file's scope and can use parameters set earlier in this loop.
        for (const auto& [name, fallback] : declared.items())
            scope.set(name, arguments.contains(name) ? arguments[name] : scope.substitute(fallback));
        Expander(std::move(scope), depth).apply(node, written);
    }

private:
    void apply(Json& node, const Json& written) const {
        if (!written.is_object())
            scope.fail(fmt::format("expected a node, found {}", written.dump()));
        if (node.is_null())
            node = {{"children", Json::array()}};
        if (written.contains("extends"))
            extend(node, written);
        for (const auto& [key, value] : written.items())
            if (!isDirective(key))
                node.merge_patch(Json::object({{key, scope.substitute(value)}}));
        if (written.contains("children"))
            applyChildren(node, written["children"]);
        // Comes after the children, so that a path can also reach those just added.
        if (written.contains("at"))
            for (const auto& [path, change] : written["at"].items())
                apply(descendant(node, path), change);
    }

    void extend(Json& node, const Json& written) const {
        const Json path = get(written, "extends");
        const auto* base = path.is_string() ? Resources::get().tryLoad<JsonDocument>(path.get<std::string>()) : nullptr;
        if (!base)
            scope.fail(fmt::format("there is no template {} to extend", path.dump()));
        applyFile(node, base->root, base->path() + JsonDocument::kExtension, get(written, "with"), depth + 1);
        // The innermost template gets here first: if a extends b, b extends c and none of them has
        // a name, the node is named after c.
        if (!node.contains("name"))
            node["name"] = base->name();
    }

    void applyChildren(Json& node, const Json& children) const {
        if (!children.is_array())
            scope.fail("\"children\" has to be a list");
        // Counted before the loop, so written children match inherited ones but not each other:
        // two new siblings of the same name are both added.
        size_t inherited = node["children"].size();
        for (const Json& child : children)
            for (const Expander& round : rounds(child))
                round.applyChild(node, child, inherited);
    }

    /// A child named like an inherited one changes that one; any other is added.
    void applyChild(Json& node, const Json& written, size_t& inherited) const {
        // Tested once per round of "each", in that round's scope, so the condition can depend on
        // the item.
        if (const Json condition = get(written, "if"); written.contains("if"))
            // NOLINTNEXTLINE(readability-container-size-empty): an empty string; an empty list or object holds
            if (condition.is_null() || condition == false || condition == "" || condition == 0)
                return;
        Json& children = node["children"];
        const auto existing = findChild(node, get(written, "name"), inherited);
        if (get(written, "remove") != true) {
            // A new child starts as null, which apply() turns into a node with an empty child
            // list.
            apply(existing == children.end() ? children.emplace_back() : *existing, written);
            return;
        }
        if (existing == children.end())
            scope.fail(fmt::format("there is no child {} to remove", get(written, "name").dump()));
        children.erase(existing);
        // The later children have moved down by one. Without this the search would take in the
        // first added child as if it were inherited.
        --inherited;
    }

    /// One scope for each time the child is made; `$i` counts from 1.
    std::vector<Expander> rounds(const Json& written) const {
        if (!written.contains("each"))
            return {*this};
        const Json each = get(written, "each");
        if (!each.is_array() && !(each.is_number_integer() && each >= 0))
            scope.fail("\"each\" takes a count or a list");
        // Each round owns a copy of the scope, so what it sets does not reach its siblings or the
        // parent. A count of 0 or an empty list makes no child.
        std::vector<Expander> result(each.is_array() ? each.size() : each.get<size_t>(), *this);
        for (size_t i = 0; i < result.size(); ++i) {
            result[i].scope.set("i", i + 1);
            if (each.is_array())
                result[i].takeItem(each[i]);
        }
        return result;
    }

    // An object's fields also become parameters: {"x": 5} sets both item and x. They are set last,
    // so a field called "i" replaces the counter.
    void takeItem(const Json& item) {
        scope.set("item", item);
        if (item.is_object())
            for (const auto& [name, value] : item.items())
                scope.set(name, value);
    }

    Json& descendant(Json& node, const std::string& path) const {
        Json* current = &node;
        for (const std::string& name : split(path, '/')) {
            // SIZE_MAX lifts the limit, so inherited and added children are both searched.
            const auto child = findChild(*current, name, SIZE_MAX);
            if (child == (*current)["children"].end())
                scope.fail(fmt::format("\"at\" names \"{}\", but there is no \"{}\"", path, name));
            current = &*child;
        }
        return *current;
    }

    Json get(const Json& written, const char* key) const {
        return written.contains(key) ? scope.substitute(written[key]) : Json();
    }

    Parameters scope;
    int depth;
};

}  // namespace

Json expandTemplate(const Json& written, const std::string& file) {
    Json root;
    Expander::applyFile(root, written, file, Json::object(), 0);
    return root;
}

void transfer(Fields& fields, RectLayout::Anchors& anchors) {
    static const std::map<std::string, std::vector<float>> kNamed = {{"topLeft", {0, 1}},
                                                                     {"top", {0.5f, 1}},
                                                                     {"topRight", {1, 1}},
                                                                     {"left", {0, 0.5f}},
                                                                     {"center", {0.5f, 0.5f}},
                                                                     {"right", {1, 0.5f}},
                                                                     {"bottomLeft", {0, 0}},
                                                                     {"bottom", {0.5f, 0}},
                                                                     {"bottomRight", {1, 0}},
                                                                     {"stretch", {0, 0, 1, 1}},
                                                                     {"stretchX", {0, 0.5f, 1, 0.5f}},
                                                                     {"stretchY", {0.5f, 0, 0.5f, 1}},
                                                                     {"stretchTop", {0, 1, 1, 1}},
                                                                     {"stretchBottom", {0, 0, 1, 0}},
                                                                     {"stretchLeft", {0, 0, 0, 1}},
                                                                     {"stretchRight", {1, 0, 1, 1}}};

    std::vector<float> numbers;
    if (fields.holds(Fields::Kind::Text)) {
        std::string name;
        fields.value(name);
        if (!kNamed.contains(name))
            fields.fail(fmt::format("unknown anchor \"{}\"", name));
        numbers = kNamed.at(name);
    } else {
        transfer(fields, numbers);
    }
    if (numbers.size() != 2 && numbers.size() != 4)
        fields.fail("an anchor is a name, a point or two corners");
    // A point serves as both corners: {0.5, 1} gives min and max (0.5, 1). Four numbers split in
    // two: {0, 0, 1, 0} gives min (0, 0) and max (1, 0).
    anchors = {{numbers[0], numbers[1]}, {numbers[numbers.size() - 2], numbers.back()}};
}

void RectLayout::applyTo(Rect& rect) const {
    rect.setAnchors(anchor.min, anchor.max);
    rect.setPivot(pivot);
    rect.setSizeDelta(size.value_or(Vec2(0)));
    rect.setAnchoredPosition(position);
    // Has to come last, because it moves the offsets that result from the settings above: left and
    // bottom are added to the minimum, right and top taken from the maximum.
    if (inset)
        rect.setOffsets(rect.offsetMin() + Vec2(inset->x, inset->y), rect.offsetMax() - Vec2(inset->z, inset->w));
}

}  // namespace engine
