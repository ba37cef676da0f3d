/*
 * Moves and sizes rectangles so that children stand in lines or grids, and nodes fit their text.
 * Enabled layouts are listed in Ui, and settle() reports a changed size. A line or grid works out
 * its block, fits its own node, and places the children last, because room() reads the node's new
 * bounds.
 */
#include "engine/ui/Layout.h"

#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"

namespace engine {
namespace {

constexpr float kTolerance = 0.01f;

// A difference within the tolerance counts as none, so rounding alone neither moves a child nor
// reports a change.
bool differ(Vec2 a, Vec2 b) {
    return glm::distance(a, b) > kTolerance;
}

}  // namespace

bool Layout::resize(Node& node, Vec2 size) {
    const bool changes = differ(node.rect().size(), size);
    if (changes)
        node.rect().setSize(size);
    return changes;
}

void Layout::onEnable() {
    Ui::get().layouts.push_back(this);
}

void Layout::onDisable() {
    std::erase(Ui::get().layouts, this);
}

Box2 BlockLayout::room() const {
    const Box2 bounds = node().rect().bounds();
    return {bounds.min + Vec2(padding[0], padding[1]), bounds.max - Vec2(padding[2], padding[3])};
}

bool BlockLayout::fitTo(Vec2 blockSize, int axis) const {
    Vec2 size = node().rect().size();
    // For axis 0 the two paddings are left and right, for axis 1 bottom and top: 10 + a block of
    // 100 + 20 gives 130.
    size[axis] = padding[axis] + blockSize[axis] + padding[axis + 2];
    return fit && resize(node(), size);
}

void BlockLayout::place(Node& child, Vec2 corner) {
    const Vec2 position = corner - child.rect().bounds().min;
    if (differ(child.localPosition(), position))
        child.setLocalPosition({position, child.localPosition().z});
}

bool LineLayout::settle() {
    Vec2 block{0};
    for (const Node& child : shownChildren())
        block[axis] += child.rect().size()[axis] + spacing[axis];
    // Every child added a gap after itself, so the last gap comes off: two children of 50 with
    // spacing 10 give 120, then 110.
    block[axis] = std::max(0.0f, block[axis] - spacing[axis]);
    const bool resized = fitTo(block, axis);

    const Box2 line = aligned(block, room(), align);
    float offset = 0;
    for (Node& child : shownChildren()) {
        const Vec2 size = child.rect().size();
        Vec2 corner = aligned(size, room(), align).min;
        // A column counts down from the top, and place() wants the bottom left corner, so the
        // child's height comes off too.
        corner[axis] = axis == 0 ? line.min.x + offset : line.max.y - offset - size.y;
        place(child, corner);
        offset += size[axis] + spacing[axis];
    }
    return resized;
}

void GridLayout::describe(Fields& fields) {
    BlockLayout::describe(fields);
    fields("cell", cell)("columns", columns);
    if (cell.x <= 0 || cell.y <= 0 || cell.x + spacing.x <= 0)
        fields.fail("a cell needs a size");
}

bool GridLayout::settle() {
    const Vec2 pitch = cell + spacing;
    // A row has one gap fewer than cells, so a spacing is added to the room first: with cells of
    // 100 and spacing 10, a room of 320 holds 330 / 110 = 3.
    const int perRow = columns > 0 ? columns : std::max(1, int((room().size().x + spacing.x + kTolerance) / pitch.x));
    const int count = int(std::ranges::distance(shownChildren()));
    const Vec2 block = glm::max(Vec2(perRow, (count + perRow - 1) / perRow) * pitch - spacing, 0.0f);
    bool resized = fitTo(block, 1);

    const Box2 grid = aligned(block, room(), align);
    int index = 0;
    for (Node& child : shownChildren()) {
        resized |= resize(child, cell);
        place(child, Vec2(grid.min.x, grid.max.y - cell.y) + Vec2(index % perRow, -(index / perRow)) * pitch);
        ++index;
    }
    return resized;
}

bool FitToText::settle() {
    const Text* text = node().get<Text>();
    if (!text)
        return false;
    const int axis = text->wraps() ? 1 : 0;
    Vec2 size = node().rect().size();
    size[axis] = text->preferredSize()[axis];
    return resize(node(), size);
}

}  // namespace engine
