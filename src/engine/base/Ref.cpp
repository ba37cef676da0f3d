/*
 * Raises the `std::logic_error` that answers the use of an empty `Ref`.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

#include "engine/base/Text.h"

namespace engine {

void throwEmptyRef(const std::type_info& ref) {
    throw std::logic_error("used an empty " + typeName(ref));
}

}  // namespace engine
