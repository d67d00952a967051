#pragma once

#include "platform/assets/Catalogue.h"

#include <memory>
#include <vector>

namespace Platform {

class Object;

/// Reads a template or a scene, with everything that it extends and nests, into dormant objects: parents before their
/// children. Throws `ReadError`.
std::vector<std::unique_ptr<Object>> ReadTemplate(const AssetFile& a_file);

} // namespace Platform
