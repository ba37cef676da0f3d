/*
 * Holds the GLSL sources and turns them into programs on demand. A kind picks a vertex and a
 * fragment source, and the feature bits become `#define` lines ahead of both, which switch parts
 * of them on. Each combination is compiled at its first use and kept, so a new one costs a compile
 * in the middle of a frame.
 */
#include "engine/render/gl/Shaders.h"

#include <array>

namespace engine::gl {

namespace {

/// In the order of the bits of Shaders::Feature.
constexpr std::array kFeatureNames = {"TEXTURED",    "FLOOR",     "LIGHTMAPPED", "IN_WORLD",
                                      "CIRCLE_HOLE", "RECT_HOLE", "VERBATIM"};

// The grade and the vignette are part of each world shader: a pass of their own would cost a tenth of the frame.
constexpr auto kCommon = R"(
precision highp float;
uniform mat4 toClip;
uniform vec3 eye;
uniform sampler2D mainTexture;
uniform mat4 grade;
uniform vec4 vignette; // the picture's centre in pixels, then 1 / its half size, times the root of the strength

vec3 graded(vec3 color) { return (grade * vec4(color, 1.0)).rgb; }
vec3 vignetted(vec2 pixel) {
    vec2 offset = (pixel - vignette.xy) * vignette.zw;
    return 1.0 - dot(offset, offset) * vec3(1.3, 0.95, 0.5); // toward blue, as grey would look like dirt
}
)";

// Light, fog and grade are worked out per vertex, as one lit and one shaded colour for the
// fragment shader to choose between. The colour's alpha is glow, not opacity: at 1 the surface
// ignores light and gets no rim. The denser of the two fogs wins; with a range from 10 to 50, a
// distance of 20 gives 0.25. A floor takes its texture and lightmap per pixel before the grade, so
// it passes on an ungraded colour in `lit` and the graded fog in `shaded`.
constexpr auto kSolidVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform vec3 toLight, lightColor, shadeColor, fogColor;
uniform vec4 fogRange; // from and to a distance, then from and to a depth below the eye
uniform vec4 pattern;  // the floor's origin, then 1 / the size of a tile
out vec4 lit;          // a: how much the surface faces the light
out vec4 shaded;       // a: how much it turns away from the eye
#ifdef FLOOR
out vec2 uv;
#endif

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    vec3 toEye = eye - position;
    float far = length(toEye);
    vec2 fogs = clamp((vec2(far, toEye.y) - fogRange.xz) / (fogRange.yw - fogRange.xz), 0.0, 1.0);
    float fog = max(fogs.x, fogs.y);
    float glow = color.a;
    // The sky lightens what faces up, which keeps forms readable inside the shadow band.
    vec3 shade = shadeColor * (1.0 + 0.12 * normal.y);
    lit = vec4(graded(mix(color.rgb * mix(lightColor, vec3(1.0), glow), fogColor, fog)), dot(normal, toLight));
    shaded = vec4(graded(mix(color.rgb * mix(shade, vec3(1.0), glow), fogColor, fog)),
                  (1.0 - dot(normal, toEye) / far) * (1.0 - glow) * (1.0 - fog));
#ifdef FLOOR
    uv = (position.xz - pattern.xy) * pattern.zw;
    shaded = vec4(graded(fogColor), fog);
    lit.rgb = color.rgb * mix(mix(shade, lightColor, smoothstep(0.0, 0.5, lit.a)), vec3(1.0), glow);
#endif
}
)";

constexpr auto kSolidFragment = R"(
in vec4 lit, shaded;
out vec4 result;
#ifdef FLOOR
in vec2 uv;
uniform sampler2D lightmap;
uniform vec4 lightmapPlace;
#else
uniform vec3 rimColor;
#endif

void main() {
#ifdef FLOOR
    vec3 color = lit.rgb;
#ifdef TEXTURED
    vec4 drawing = texture(mainTexture, vec2(uv.x, -uv.y) + 0.5, -0.5);
    color *= drawing.rgb + (1.0 - drawing.a);
#endif
#ifdef LIGHTMAPPED
    color *= texture(lightmap, uv * lightmapPlace.xy + lightmapPlace.zw).rgb;
#endif
    color = mix(graded(color), shaded.rgb, shaded.a);
#else
    float band = 0.62 * clamp(lit.a * 7.0 + 0.1, 0.0, 1.0) + 0.38 * clamp(lit.a * 7.0 - 2.9, 0.0, 1.0);
    float rim = clamp(shaded.a * 6.0 - 3.7, 0.0, 1.0) * (0.45 + 0.55 * band);
    vec3 color = mix(shaded.rgb, lit.rgb, band) + rimColor * rim;
#endif
    result = vec4(color * vignetted(gl_FragCoord.xy), 1.0);
}
)";

// `place` hands on the position in the batch's own units, which is what the holes are measured in.
// On the screen z is dropped, so only the order of drawing decides what is on top.
constexpr auto kFlatVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 texturePosition;
layout(location = 2) in vec4 color;
out vec4 tint;
out vec2 uv, place;

void main() {
#ifdef IN_WORLD
    // A step toward the eye leaves a point where it is on the screen, and clear of the floor that it lies on.
    gl_Position = toClip * vec4(position + normalize(eye - position) * 0.4, 1.0);
#else
    gl_Position = toClip * vec4(position.xy, 0.0, 1.0);
#endif
    tint = color;
    uv = texturePosition;
    place = position.xy;
}
)";

// Colours hold their alpha multiplied in, so scaling all four parts fades a pixel evenly. Inside a
// hole the factor is 0, and it climbs to 1 over 4 units outside: for a radius of 50, a distance of
// 52 gives 0.5 and 54 gives 1. A circle keeps its radius in `hole.z`; a rectangle keeps its half
// width and half height in `hole.zw`.
constexpr auto kFlatFragment = R"(
in vec4 tint;
in vec2 uv, place;
out vec4 result;
uniform vec4 hole; // centre, half size

void main() {
#ifdef VERBATIM
    result = texture(mainTexture, uv);
#else
    result = tint;
#endif
#ifdef TEXTURED
    result *= texture(mainTexture, uv, -0.25);
#endif
#ifdef CIRCLE_HOLE
    result *= clamp((distance(place, hole.xy) - hole.z) * 0.25, 0.0, 1.0);
#endif
#ifdef RECT_HOLE
    vec2 outside = abs(place - hole.xy) - hole.zw;
    result *= clamp(max(outside.x, outside.y) * 0.25, 0.0, 1.0);
#endif
}
)";

// Needs no vertex buffer: vertices 0, 1 and 2 become (-1, -1), (-1, 3) and (3, -1), one triangle
// that covers the whole picture. Its depth is that of the far plane. `right` and `up` must be as
// long as half the view's width and height one unit ahead, or the sky will not line up with the
// world.
constexpr auto kSkyVertex = R"(
uniform vec3 forward, right, up;
out vec3 ray;

void main() {
    vec2 corner = vec2(gl_VertexID >> 1, gl_VertexID & 1) * 4.0 - 1.0;
    gl_Position = vec4(corner, 1.0, 1.0);
    ray = forward + right * corner.x + up * corner.y;
}
)";

constexpr auto kSkyFragment = R"(
in vec3 ray;
out vec4 result;
uniform vec3 topColor, horizonColor, bottomColor, cloudColor;
uniform vec4 clouds; // their depth below the eye and their drift, both in tiles

void main() {
    float height = ray.y * inversesqrt(dot(ray, ray));
    vec3 color = mix(horizonColor, height > 0.0 ? topColor : bottomColor, min(abs(height) * 2.0, 1.0));
#ifdef TEXTURED
    vec2 place = ray.xz * (clouds.x / max(-ray.y, 0.01)) + clouds.zw;
    vec4 cloud = texture(mainTexture, vec2(place.x, -place.y), -1.0) * clamp(-height * 6.0 - 0.3, 0.0, 1.0);
    color = color * (1.0 - cloud.a) + cloud.rgb * cloudColor;
#endif
    result = vec4(graded(color) * vignetted(gl_FragCoord.xy), 1.0);
}
)";

/// In the order of Shaders::Kind.
constexpr std::pair<const char*, const char*> kSources[] = {
    {kSolidVertex, kSolidFragment}, {kFlatVertex, kFlatFragment}, {kSkyVertex, kSkyFragment}};

std::string prelude(unsigned features) {
    std::string text = "#version 300 es\n";
    // Bit n switches on name n, so features of 5, bits 0 and 2, define TEXTURED and LIGHTMAPPED.
    for (std::size_t bit = 0; bit < kFeatureNames.size(); ++bit)
        if (features >> bit & 1)
            text += std::string("#define ") + kFeatureNames[bit] + '\n';
    return text + kCommon;
}

}  // namespace

const Program& Shaders::use(Kind kind, unsigned features) {
    auto found = programs.find({kind, features});
    if (found == programs.end()) {
        const auto [vertex, fragment] = kSources[int(kind)];
        // Built in place, as a Program cannot be copied. If it fails to compile, the exception
        // leaves the map without an entry.
        found = programs.try_emplace({kind, features}, prelude(features), vertex, fragment).first;
    }
    found->second.use();
    return found->second;
}

}  // namespace engine::gl
