// Takes the place of jni/ in a build without a Java development kit.
#include "engine/java/JniHost.h"

std::unique_ptr<engine::HostConnection> engine::findJniHost() {
    return nullptr;
}
