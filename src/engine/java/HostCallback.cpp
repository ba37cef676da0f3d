/*
 * Finds the function bound to a Java method's name and runs it with the arguments.
 */
#include "engine/java/HostCallback.h"

namespace engine {

void HostCallback::invoke(std::string_view method, const HostArguments& arguments) {
    if (const auto bound = methods.find(method); bound != methods.end())
        bound->second(arguments);
}

}  // namespace engine
