#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Align.h"

namespace engine {

/// Keeps rectangles in place, anew in every frame. It skips inactive children, and pays no heed to their scale.
class Layout : public Component {
public:
    /// Does its work once; true if that changed a size.
    virtual bool settle() = 0;

protected:
    static bool resize(Node& node, Vec2 size);

private:
    void onEnable() override;
    void onDisable() override;
};

/// What rows, columns and grids share: the children form a block, which is aligned inside the padding.
class BlockLayout : public Layout {
public:
    void describe(Fields& fields) override {
        fields("spacing", spacing)("padding", padding)("align", align)("fit", fit);
    }

protected:
    explicit BlockLayout(Align align) : align(align) {}

    auto shownChildren() const { return node().children() | std::views::filter(&Node::active); }
    Box2 room() const;
    /// If it is to fit, gives the node the block's length along that axis.
    bool fitTo(Vec2 blockSize, int axis) const;
    /// Puts the child's bottom left corner there.
    static void place(Node& child, Vec2 corner);

    Vec2 spacing{0};
    Align align;

private:
    Vec4 padding{0};  // left, bottom, right, top
    bool fit = false;
};

/// Children one after another along an axis, each at its own size.
class LineLayout : public BlockLayout {
public:
    bool settle() override;

protected:
    LineLayout(int axis, Align align) : BlockLayout(align), axis(axis) {}

private:
    int axis;
};

/// From left to right.
class RowLayout : public LineLayout {
public:
    RowLayout() : LineLayout(0, Align::Center) {}
};

/// From the top down.
class ColumnLayout : public LineLayout {
public:
    ColumnLayout() : LineLayout(1, Align::Top) {}
};

/// Cells of one size, row by row from the top left.
class GridLayout : public BlockLayout {
public:
    GridLayout() : BlockLayout(Align::Top) {}
    void describe(Fields& fields) override;
    bool settle() override;

private:
    Vec2 cell{100};
    int columns = 0;  // 0: as many as there is room for
};

/// Sizes its node to its text: the height if the text wraps, else the width.
class FitToText : public Layout {
public:
    bool settle() override;
};

}  // namespace engine
