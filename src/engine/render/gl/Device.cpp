/*
 * Streams triangles through one vertex and one index buffer, which every upload overwrites, so an
 * upload belongs right before the draws that use it. A flat batch is drawn run by run, each with
 * the shader and texture that its paint calls for. Targets outlive a frame and are found again by
 * use, size and samples, while dropIdleTargets marks where one frame ends and the next begins.
 */
#include "engine/render/gl/Device.h"

#include <algorithm>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine::gl {

namespace {

// Each call gives the buffer new storage, so draws still reading the old contents are not
// disturbed.
template <class T>
void fill(GLenum kind, GLuint buffer, const std::vector<T>& items) {
    glBindBuffer(kind, buffer);
    glBufferData(kind, GLsizeiptr(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

/// Both kinds of vertex are a position, some more floats and a Pixel.
template <class V>
void describeVertex(int floatsAfterPosition) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    // The numbers match the layout locations in the shaders. GL notes the bound buffer in each of
    // these calls, so `fill` has to come first.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(V), at(0));
    glVertexAttribPointer(1, floatsAfterPosition, GL_FLOAT, GL_FALSE, sizeof(V), at(sizeof(Vec3)));
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(V), at(offsetof(V, color)));
    for (const GLuint attribute : {0, 1, 2})
        glEnableVertexAttribArray(attribute);
}

unsigned holeFeature(const Material* material) {
    if (material && material->shader == Material::Shader::CircleHole)
        return Shaders::CircleHole;
    if (material && material->shader == Material::Shader::RectHole)
        return Shaders::RectHole;
    return 0;
}

Vec4 holeOf(const Material& material) {
    // The material counts from the middle of the screen and the vertices from its corner, so a
    // `_Center` of (0, 0) becomes half the screen size.
    const Vec2 centre = Vec2(material.getVector("_Center")) + kScreenSize / 2.0f;
    if (material.shader == Material::Shader::CircleHole)
        return {centre, material.getFloat("_Slider"), 0};
    return {centre, material.getFloat("_SliderX"), material.getFloat("_SliderY")};
}

}  // namespace

Device::Device() {
    glGenBuffers(2, buffers);
    // Colours come with their alpha already multiplied in, hence GL_ONE for the source.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glFrontFace(GL_CW);
    // Equal depth passes too, so a sky drawn at the far plane shows where the depth buffer still
    // holds 1.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

Device::~Device() {
    glDeleteBuffers(2, buffers);
}

bool Device::isSoftware() const {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // These are the names of Mesa's software rasterisers; any other name counts as a GPU. Needs a
    // current context.
    return name.starts_with("llvmpipe") || name.starts_with("softpipe");
}

const Target& Device::target(Use use, PixelSize size, int samples) {
    for (KeptTarget& kept : targets)
        if (kept.use == use && kept.samples == samples && kept.target->size() == size) {
            kept.asked = true;
            return *kept.target;
        }
    // Targets are held by pointer, so references handed out earlier survive the vector's growth.
    // Equal requests within a frame share one target, so a picture must be used before the next
    // request like it.
    return *targets.emplace_back(use, samples, std::make_unique<Target>(size, samples)).target;
}

void Device::dropIdleTargets() {
    // A target last asked for in frame 1 survives the call that opens frame 2, which clears its
    // mark, and goes at the opening of frame 3.
    std::erase_if(targets, [](const KeptTarget& kept) { return !kept.asked; });
    for (KeptTarget& kept : targets)
        kept.asked = false;
}

void Device::upload(const Mesh& mesh) {
    fill(GL_ARRAY_BUFFER, buffers[0], mesh.vertices);
    fill(GL_ELEMENT_ARRAY_BUFFER, buffers[1], mesh.indices);
    describeVertex<SolidVertex>(3);
}

void Device::upload(const FlatBatch& batch) {
    fill(GL_ARRAY_BUFFER, buffers[0], batch.vertices);
    fill(GL_ELEMENT_ARRAY_BUFFER, buffers[1], batch.indices);
    describeVertex<FlatVertex>(2);
}

void Device::drawTriangles(std::size_t firstIndex, std::size_t indexCount) {
    // GL wants bytes: index 6 is offset 24.
    glDrawElements(GL_TRIANGLES, GLsizei(indexCount), GL_UNSIGNED_INT,
                   // NOLINTNEXTLINE(performance-no-int-to-ptr): an offset, as above
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

void Device::draw(const FlatBatch& batch, const Mat4& toClip, const Vec3* eye) {
    if (batch.indices.empty())
        return;
    upload(batch);
    const Program* previous = nullptr;
    for (const auto& [paint, first, count] : batch.runs) {
        // This has to come before the uniforms, as they go to the program in use.
        const Program& program = useFlatShader(paint, eye != nullptr);
        // Uniforms stay with a program, so runs that share one set the matrix once. The hole
        // differs by material and is set for each run.
        if (std::exchange(previous, &program) != &program) {
            program.set("toClip", toClip);
            if (eye)
                program.set("eye", *eye);
        }
        // The texture's pixels replace what is there, alpha included. Blending goes back on for
        // the next run.
        if (paint.verbatim)
            glDisable(GL_BLEND);
        drawTriangles(first, count);
        if (paint.verbatim)
            glEnable(GL_BLEND);
    }
}

const Program& Device::useFlatShader(const Paint& paint, bool inWorld) {
    // A verbatim paint must have a texture; its tint and material play no part.
    if (paint.verbatim) {
        paint.texture->bind(Texture::Wrap::Clamp, Texture::Filter::Nearest);
        return shaders.use(Shaders::Kind::Flat, Shaders::Verbatim);
    }
    const unsigned hole = holeFeature(paint.material);
    const Program& program = shaders.use(
        Shaders::Kind::Flat, (paint.texture ? Shaders::Textured : 0u) | (inWorld ? Shaders::InWorld : 0u) | hole);
    if (paint.texture)
        paint.texture->bind();
    if (hole)
        program.set("hole", holeOf(*paint.material));
    return program;
}

}  // namespace engine::gl
