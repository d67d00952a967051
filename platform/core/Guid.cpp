/*
 * Draws a random UUID from a Boost generator made anew for each call.
 */
#include "platform/core/Guid.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

namespace Platform {

std::string NewGuid() {
    return boost::uuids::to_string(boost::uuids::random_generator{}());
}

} // namespace Platform
