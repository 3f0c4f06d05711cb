/*
 * Builds the std::logic_error that Ref throws when dereferenced empty, naming the type.
 */
#include "engine/core/Object.h"

#include <stdexcept>
#include <string>

namespace orvale {

void detail::ThrowEmptyRef(std::string_view type) {
    throw std::logic_error("Used a " + std::string(type) + " that is missing or destroyed");
}

}  // namespace orvale
