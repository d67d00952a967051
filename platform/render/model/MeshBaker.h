#pragma once

#include "platform/render/model/Mesh.h"

namespace Platform {

class Model;

/// Flattens a model and all that it includes. A large one without bones is cut into chunks that are culled apart.
Mesh BakeMesh(const Model& a_model);

} // namespace Platform
