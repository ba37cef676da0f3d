/*
 * Wraps an OpenGL framebuffer that is drawn into, then copied elsewhere or read back to memory.
 * The constructor chooses the colour storage: a multisampled renderbuffer when `samples` is above
 * zero, otherwise a texture that `bindAsTexture` can hand to a shader. The copies go through
 * `blit`, which takes its destination from the current draw binding, so callers bind the
 * destination first. Bindings are shared GL state, and both copies end with their destination
 * bound for reading and drawing alike.
 */
#include "engine/render/gl/Target.h"

#include <algorithm>
#include <stdexcept>

#include <GLES3/gl3.h>

namespace engine::gl {

namespace {

// Attaches to whatever framebuffer is bound, so that binding must come first. Zero samples give
// ordinary single-sampled storage, which is how the depth buffer matches a texture.
GLuint attachBuffer(GLenum attachment, GLenum format, PixelSize size, int samples) {
    GLuint buffer = 0;
    glGenRenderbuffers(1, &buffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    return buffer;
}

GLuint attachTexture(PixelSize size) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.width, size.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    return texture;
}

// Source and destination rectangles have the same size, so no pixel is scaled. Only the read
// binding changes here.
void blit(GLuint from, PixelSize size, int x, int y) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBlitFramebuffer(0, 0, size.width, size.height, x, y, x + size.width, y + size.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace

Target::Target(PixelSize size, int samples) : extent(size) {
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (samples > 0)
        sampledColor = attachBuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
    else
        texture = attachTexture(size);
    // Takes the same sample count as the colour, since a framebuffer whose attachments differ in
    // it is incomplete.
    depth = attachBuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("cannot draw a picture of " + std::to_string(size.width) + "x" +
                                 std::to_string(size.height));
}

Target::~Target() {
    // Of `texture` and `sampledColor` one is still 0, a name that the delete calls ignore.
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
    glDeleteRenderbuffers(1, &sampledColor);
    glDeleteRenderbuffers(1, &depth);
}

void Target::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport does not belong to the framebuffer, so it has to follow each change of target.
    glViewport(0, 0, extent.width, extent.height);
}

void Target::bindAsTexture() const {
    glBindTexture(GL_TEXTURE_2D, texture);
}

void Target::copyTo(const Target& other) const {
    other.bind();
    blit(framebuffer, extent, 0, 0);
    // The blit left this target bound for reading; binding again points both at `other`.
    other.bind();
}

void Target::copyToWindow(int x, int y) const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    blit(framebuffer, extent, x, y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap Target::read() const {
    bind();
    Bitmap bitmap(extent);
    glReadPixels(0, 0, extent.width, extent.height, GL_RGBA, GL_UNSIGNED_BYTE, &bitmap.at(0, 0));
    // GL hands over the bottom row first, so rows are swapped from the ends inward. With a height
    // of 5, rows 0 and 4 swap, then 1 and 3, and row 2 stays.
    for (int top = 0, bottom = extent.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&bitmap.at(0, top), &bitmap.at(0, top) + extent.width, &bitmap.at(0, bottom));
    return bitmap;
}

}  // namespace engine::gl
