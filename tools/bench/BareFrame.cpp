#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/os/OffscreenContext.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Target.h"

using namespace engine;

namespace {

constexpr const char* kVertexShader = R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 0.0, 1.0); })";
constexpr const char* kFragmentShader = R"(
out vec4 color;
void main() { color = vec4(gl_FragCoord.xy / 1000.0, 0.5, 1.0); })";

/// The floor under FightFrame and HubFrame: clear, one full-screen triangle, finish.
void BareFrame(benchmark::State& state) {
    ensureGlContext();
    const gl::Target target({540, 960}, 0);
    const gl::Program program("#version 300 es\nprecision mediump float;", kVertexShader, kFragmentShader);
    target.bind();
    program.use();
    for (const GLenum feature : {GL_BLEND, GL_CULL_FACE, GL_DEPTH_TEST, GL_SCISSOR_TEST, GL_STENCIL_TEST})
        glDisable(feature);  // whatever an earlier benchmark left on
    glDepthMask(GL_TRUE);
    for ([[maybe_unused]] auto iteration : state) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, 3);
        glFinish();
    }
}

}  // namespace

// Real time, because a software rasteriser works on threads of its own.
BENCHMARK(BareFrame)->UseRealTime()->Unit(benchmark::kMillisecond);
