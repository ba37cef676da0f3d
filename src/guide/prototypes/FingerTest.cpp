/*
 * Restarts the swipe at each primary press; a secondary press ends it and puts the finger back at
 * the start of a stroke.
 */
#include "guide/prototypes/FingerTest.h"

#include "engine/ui/Pointer.h"
#include "guide/GuideFinger.h"

using namespace engine;

void FingerTest::onStart() {
    GuideFinger::StopAnim(*FingerAmt2);
}

void FingerTest::onFrame() {
    if (Pointer::get().wentDown())
        swiping.replace(GuideFinger::FingerMove(*finger, speed));
    if (Pointer::get().wentDown(PointerButton::Secondary)) {
        // Killed first, or the endless swipe would move the finger away again.
        swiping.kill();
        finger->setLocalPosition(GuideFinger::kStrokeStart);
    }
}
