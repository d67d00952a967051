#pragma once

#include "platform/assets/Assets.h"

namespace Platform {

/// How a model's colours meet what lies behind them.
enum class EBlend { SOLID, TRANSPARENT, ADDITIVE };
ENUM_NAMES(EBlend, SOLID, TRANSPARENT, ADDITIVE)

/// Changes the look of a whole model. Solid materials cost no draw call of their own.
struct Material {
    static constexpr std::string_view Folder = "materials";

    /// Multiplies the model's colours. Its alpha counts unless the blend is solid.
    Color tint;
    /// Covers the lit colours as far as its alpha says.
    Color flash{1, 1, 1, 0};
    /// From 0, full colour, to 1.
    float grey = 0;
    bool unlit = false;
    EBlend blend = EBlend::SOLID;

    RECORD_FIELDS(Material, tint, flash, grey, unlit, blend)
};

} // namespace Platform
