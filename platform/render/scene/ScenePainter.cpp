#include "platform/render/scene/ScenePainter.h"

namespace Platform {
namespace {

/// The sine of the angle from which a camera that looks down sees only the colour of the sky's nadir.
constexpr float SteepView = 0.7F;

/// While one lives, drawing is blended and is hidden by solids, but hides nothing itself.
class Blending {
public:
    Blending() {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    Blending(const Blending&) = delete;
    Blending& operator=(const Blending&) = delete;
    ~Blending() {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        glDisable(GL_DEPTH_TEST);
    }
};

} // namespace

void ScenePainter::PaintSolids(const SceneList& a_list, DrawCost& o_cost) {
    const bool seesSky = !a_list.backdrop && a_list.viewpoint.Ahead().z < SteepView;
    const Color backdrop = a_list.backdrop.value_or(a_list.sky.nadir);
    glClearColor(backdrop.r * backdrop.a, backdrop.g * backdrop.a, backdrop.b * backdrop.a, backdrop.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    m_models.Draw(a_list, a_list.ground, o_cost);
    glDepthFunc(GL_LEQUAL);
    m_models.Draw(a_list, a_list.solids, o_cost);
    if (seesSky) m_sky.Draw(a_list, o_cost);

    const Blending blending;
    m_blobs.Draw(a_list.viewpoint, a_list.shadows, o_cost);
}

void ScenePainter::PaintEffects(const SceneList& a_list, DrawCost& o_cost) {
    const Blending blending;
    // A blended patch may lie in the very plane of the ground.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1, -8);
    m_models.Draw(a_list, a_list.blended, o_cost);
    glDisable(GL_POLYGON_OFFSET_FILL);
    m_blobs.Draw(a_list.viewpoint, a_list.particles, o_cost);
}

} // namespace Platform
