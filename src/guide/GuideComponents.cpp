/*
 * Adds the tutorial overlay and the prototype guide components to the component types that the
 * caller passes in.
 */
#include "guide/GuideComponents.h"

#include "guide/GuideMaskManager.h"
#include "guide/prototypes/FingerTest.h"
#include "guide/prototypes/GuideController.h"

void addGuideComponents(engine::ComponentTypes& types) {
    types.add<GuideMaskManager>();
    types.add<GuideController, RectGuide, CircleGuide, GuidePanel, FingerTest, GuideTest>();
}
