#pragma once

#include "platform/render/scene/BlobPass.h"
#include "platform/render/scene/ModelPass.h"
#include "platform/render/scene/SkyPass.h"

namespace Platform {

/// Draws a `SceneList` into the bound target, which has depth, as premultiplied colour. It comes in two halves so that
/// the list's sprites can be drawn after each.
class ScenePainter {
public:
    /// Clears the target, and draws the ground, the solids, the sky and the shadows.
    void PaintSolids(const SceneList& a_list, DrawCost& o_cost);
    /// Draws the blended models and the plain particles.
    void PaintEffects(const SceneList& a_list, DrawCost& o_cost);

private:
    ModelPass m_models;
    BlobPass m_blobs;
    SkyPass m_sky;
};

} // namespace Platform
