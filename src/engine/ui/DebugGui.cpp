/*
 * Runs a Dear ImGui frame in `update` while `gui` has listeners, fed with the game's pointer, and
 * draws the result in `paint` through the engine's painter. The context is created on first need
 * and dropped when no listener is left. ImGui counts y downward and the game upward, so points are
 * flipped on the way in and out.
 */
#include "engine/ui/DebugGui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/text/Font.h"

namespace engine {
namespace {

constexpr float kFontSize = 28;
/// Makes scroll bars and grips wide enough for a finger.
constexpr float kStyleScale = 2.5f;
constexpr float kShortestFrame = 1e-4f;

ImVec2 toGui(Vec2 point) {
    return {point.x, kScreenSize.y - point.y};
}

Vec2 fromGui(float x, float y) {
    return {x, kScreenSize.y - y};
}

Bitmap bakeFont(ImFontAtlas& fonts) {
    ImFontConfig config;
    config.OversampleH = 1;
    fonts.AddFontFromFileTTF(Font::file(Typeface::Body), kFontSize, &config,
                             fonts.GetGlyphRangesChineseSimplifiedCommon());
    unsigned char* coverage = nullptr;
    PixelSize size;
    // This call builds the font atlas, so the font has to be added before it. The bytes belong to
    // ImGui and are copied into the bitmap.
    fonts.GetTexDataAsAlpha8(&coverage, &size.width, &size.height);
    Bitmap bitmap(size);
    // Coverage in all four channels is white with its alpha already multiplied in.
    for (int y = 0; y < size.height; ++y)
        for (int x = 0; x < size.width; ++x, ++coverage)
            bitmap.at(x, y) = {*coverage, *coverage, *coverage, *coverage};
    return bitmap;
}

void paintList(Painter& painter, const ImDrawList& list, const Texture& font) {
    std::vector<Vertex> vertices;
    for (const ImDrawVert& vertex : list.VtxBuffer) {
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
        vertices.push_back({{fromGui(vertex.pos.x, vertex.pos.y), 0},
                            {vertex.uv.x, vertex.uv.y},
                            {color.x, color.y, color.z, color.w}});
    }
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const ImVec4& clip = command.ClipRect;
        // ImGui's clip holds left, top, right and bottom with y down, so `x` and `w` make the
        // lower left corner here.
        painter.pushClip({fromGui(clip.x, clip.w), fromGui(clip.z, clip.y)});
        // The indices count from the start of the list's vertices, which is why these are
        // converted once for all commands.
        painter.triangles({.texture = &font}, vertices, {list.IdxBuffer.Data + command.IdxOffset, command.ElemCount});
        painter.popClip();
    }
}

}  // namespace

struct DebugGui::Context {
    Context() {
        ImGuiIO& io = ImGui::GetIO();
        // Without a file name ImGui neither loads nor saves its window settings.
        io.IniFilename = nullptr;
        io.DisplaySize = {kScreenSize.x, kScreenSize.y};
        ImGui::GetStyle().ScaleAllSizes(kStyleScale);
    }
    ~Context() { ImGui::DestroyContext(state); }

    // The order of these two members matters: baking the font needs the context that `state`
    // creates and makes current.
    ImGuiContext* state = ImGui::CreateContext();
    Texture font{bakeFont(*ImGui::GetIO().Fonts), Texture::Mipmaps::No};
};

// Defined here because destroying the `unique_ptr` needs the complete `Context`, which the header
// only declares.
DebugGui::DebugGui() = default;
DebugGui::~DebugGui() = default;

bool DebugGui::covers(Vec2 point) const {
    if (!context)
        return false;
    return std::ranges::any_of(context->state->Windows, [&](const ImGuiWindow* window) {
        // ImGui keeps windows in its list after they are no longer shown, so inactive ones are
        // passed over.
        return window->Active && !(window->Flags & ImGuiWindowFlags_NoMouseInputs) &&
               window->Rect().Contains(toGui(point));
    });
}

void DebugGui::update() {
    if (gui.size() == 0) {
        context.reset();
        return;
    }
    if (!context)
        context = std::make_unique<Context>();

    const Pointer& pointer = Pointer::get();
    ImGuiIO& io = ImGui::GetIO();
    // ImGui asserts that the time step is positive, so a delta of 0 is raised.
    io.DeltaTime = std::max(GameTime::get().realDelta(), kShortestFrame);
    io.MousePos = toGui(pointer.position());
    io.MouseDown[0] = pointer.isDown() || pointer.wentDown();
    ImGui::NewFrame();
    gui.emit();
    ImGui::Render();
}

void DebugGui::paint(Painter& painter) const {
    // ImGui has no draw data until a frame has been rendered, and it can be asked only while a
    // context exists.
    if (const ImDrawData* data = context ? ImGui::GetDrawData() : nullptr)
        for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount))
            paintList(painter, *list, context->font);
}

}  // namespace engine
