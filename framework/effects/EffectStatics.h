#pragma once

#include "framework/effects/AEffect.h"

namespace Corvel::EffectStatics {

/// A fresh effect of the configured kind; null for an unknown id, and while no `Configs` manager exists.
EffectPtr Implementation(std::string_view a_effectId, const Asset<EffectsConfig>& a_config);

} // namespace Corvel::EffectStatics
