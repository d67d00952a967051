#pragma once

#include "platform/assets/Assets.h"

namespace Platform {

/// The sky behind the world, and the light that it sheds.
struct Skybox {
    static constexpr std::string_view Folder = "skies";

    /// Lights every camera, and shows behind those that clear to the skybox. Null stands for the defaults below.
    static const Asset<Skybox>& Current();
    static void SetCurrent(Asset<Skybox> a_skybox);

    Color zenith{0.29F, 0.62F, 0.96F};
    Color horizon{0.78F, 0.91F, 1};
    Color nadir{0.36F, 0.66F, 0.88F};

    /// From the ground towards the sun, in the world's axes.
    Vec3 sunDirection{-0.42F, -0.5F, -0.76F};
    Color sun{0.35F, 0.31F, 0.17F};
    /// What reaches the sides that the sun does not.
    Color ambient{0.69F, 0.71F, 0.83F};
    /// Of blob shadows; its alpha is their strength.
    Color shadow{0.07F, 0.10F, 0.27F, 0.34F};

    RECORD_FIELDS(Skybox, zenith, horizon, nadir, sunDirection, sun, ambient, shadow)
};

} // namespace Platform
