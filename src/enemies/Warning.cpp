/*
 * A warning fills in one of two ways, by a tween of the fill's scale or by repeated calls that
 * raise a shader amount, and each showing makes it empty and ready for either.
 */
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

bool Warning::fillBy(float share) {
    if (filled >= 1)
        return false;
    filled += share;
    fill->setLocalScale(outline->localScale());
    setFillAmount(filled);
    return filled >= 1;
}

void Warning::setFillAmount(float share) {
    fill->require<GroundShape>().material.setFloat("_FillAmount", share);
}

void Warning::show(Vec3 fullSize, Vec3 emptySize) {
    // `fillBy` leaves the amount where it stopped; back at 1, the scale alone shows the progress.
    if (std::exchange(filled, 0.0f) > 0)
        setFillAmount(1);
    // The children inherit the root's scale: under a scale of 2, a radius of 6 becomes a local 3.
    const float scale = root->scale().x;
    outline->setLocalScale(fullSize / scale);
    fill->setLocalScale(emptySize / scale);
    root->show();
}
