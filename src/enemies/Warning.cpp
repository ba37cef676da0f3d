#include "enemies/Warning.h"

#include "engine/render/shapes/GroundShape.h"

using namespace engine;

Warning::Warning(Node& node, std::string_view outlineName, std::string_view fillName)
    : root(node), outline(node.at(outlineName)), fill(node.at(fillName)) {}

void Warning::showRound(float radius, float angle) {
    outline->require<GroundShape>().angle = angle;
    fill->require<GroundShape>().angle = angle;
    show(Vec3(radius), kZero);
}

void Warning::showBar(float length, float width) {
    show({length, 1, width}, {0, 1, width});
}

void Warning::show(Vec3 fullSize, Vec3 emptySize) {
    const float scale = root->scale().x;
    outline->setLocalScale(fullSize / scale);
    fill->setLocalScale(emptySize / scale);
    root->show();
}
