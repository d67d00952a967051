#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace Platform {

/// A signed integer of any size. Slow to compile: keep this header out of other common ones.
using BigInteger = boost::multiprecision::cpp_int;

} // namespace Platform
