/*
 * Keeps the current sky in the engine's state, so a reference from Current shows whatever
 * SetCurrent last put there.
 */
#include "platform/render/Skybox.h"

#include "platform/core/EngineState.h"

namespace Platform {
namespace {

struct CurrentSkybox {
    Asset<Skybox> skybox;
};

} // namespace

REGISTER_ASSET(Skybox)

const Asset<Skybox>& Skybox::Current() {
    return EngineState<CurrentSkybox>().skybox;
}

void Skybox::SetCurrent(Asset<Skybox> a_skybox) {
    EngineState<CurrentSkybox>().skybox = std::move(a_skybox);
}

} // namespace Platform
