/*
 * Builds meshes from JSON part lists and checks them by number, without drawing. parts() reads the
 * list just as content would be read, ShapeMeshes turns it into a body, a hull and a shadow mesh,
 * and volumeOf() gives one figure that goes wrong when a face is missing or turned round.
 */
#include <numbers>

#include "engine/content/ContentError.h"
#include "engine/content/Json.h"
#include "engine/render/shapes/ShapeMeshes.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::HasSubstr;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

std::vector<Primitive> parts(const std::string& json) {
    std::vector<Primitive> list;
    // The file name is only a label, which errors in the JSON are expected to carry.
    fromJson("[" + json + "]", list, "Test.json");
    return list;
}

/// Right only for a mesh that is closed and has every face outward: it is measured from a point far outside.
float volumeOf(const Mesh& mesh) {
    double volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // The shift moves the mesh off the origin, where a missing face in a plane through it
        // would add nothing and go unnoticed.
        const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position + Vec3(7, 11, 13); };
        // Adds the signed volume of the tetrahedron between the origin and the triangle; faces
        // turned away and towards cancel outside the solid.
        volume += glm::dot(corner(0), glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 6;
    }
    return float(volume);
}

TEST(Shapes, EverySolidIsClosedAndFacesOutward) {
    // The volumes are worked out by hand. The capsule's 5 is its full height, so a cylinder of 3
    // and a whole sphere remain. A rounding of 9 is cut to 1, half the box's width. The last box
    // has volume 2, doubled by the mirror and repeated 3 times, and its negative scale must not
    // turn faces inward.
    const std::pair<const char*, float> cases[] = {
        {R"({"sphere": 2, "sides": 64})", 4 * kPi * 8 / 3},
        {R"({"capsule": [1, 5], "sides": 64})", 3 * kPi + 4 * kPi / 3},
        {R"({"cone": [2, 3], "sides": 64})", 4 * kPi},
        {R"({"cylinder": [2, 3, 1], "sides": 64})", 7 * kPi},
        {R"({"torus": [4, 1], "sides": 64})", 8 * kPi * 2.598f},  // a hexagon, turned
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": [2, 2, 4], "round": 9, "sides": 96})", 2 * kPi + 4 * kPi / 3},
        {R"({"lathe": [[0, 0], [1, 0], [1, 2], [0, 2]], "sides": 64})", 2 * kPi},
        {R"({"extrude": [[0, 0], [3, 0], [3, 1], [1, 1], [1, 3], [0, 3]], "depth": 2})", 10},
        {R"({"extrude": [[0, 3], [1, 3], [1, 1], [3, 1], [3, 0], [0, 0]], "depth": 2, "round": 0.01})", 10},
        {R"({"tube": [[0, 0, 0, 1], [2, 0, 0, 1], [4, 0, 0, 1]], "sides": 64})", 4.4f * kPi},
        {R"({"box": 1, "at": [2, 0, 0], "scale": [-1, 1, 2], "mirror": true, "repeat": 3, "step": [0, 2, 0]})", 12},
    };
    for (const auto& [json, volume] : cases) {
        const ShapeMeshes meshes(parts(json));
        // Flat sides make round solids slightly small: 64 sides lose about 0.16 percent of a
        // circle's area, well within the 1 percent allowed.
        EXPECT_NEAR(volumeOf(meshes.body), volume, volume * 0.01f) << json;
        EXPECT_NEAR(volumeOf(meshes.hull), volume, volume * 0.01f) << json;
    }
}

TEST(Shapes, DetailsHaveNoOutlineAndNoShadow) {
    const ShapeMeshes head(parts(R"({"box": 2}, {"box": 0.1, "at": [0, 0, 1]}, {"box": 0.1, "detail": false})"));
    // A box has 12 triangles, thus 36 indices. The small box counts as a detail by its size,
    // unless the part says otherwise.
    EXPECT_EQ(head.body.indices.size(), 3 * 36);
    EXPECT_EQ(head.hull.indices.size(), 2 * 36);
    EXPECT_EQ(head.shadow.indices.size(), 2 * 36);
}

TEST(Shapes, AMalformedPartNamesItsPlace) {
    for (const char* json : {R"({})", R"({"sphere": 1, "box": 1})", R"({"cylinder": [1]})", R"({"lathe": [[1, 1]]})",
                             R"({"sphere": 1, "sides": 0})", R"({"sphere": 1, "repeat": 0})"}) {
        // A good part goes first, so the faulty one has index 1 and the message has to name it.
        EXPECT_THAT([&] { parts(std::string(R"({"box": 1},)") + json); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("Test.json"), HasSubstr("1"))))
            << json;
    }
}

}  // namespace
