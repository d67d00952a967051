#pragma once

#include "platform/render/gl/GlBuffer.h"
#include "platform/render/gl/GlShader.h"
#include "platform/render/scene/DrawCost.h"
#include "platform/render/scene/SceneList.h"

namespace Platform {

/// Paints the sky's gradient at the far plane. Drawn after the solids, it costs only the pixels that they left.
class SkyPass {
public:
    SkyPass();

    void Draw(const SceneList& a_list, DrawCost& o_cost) const;

private:
    GlShader m_shader;
    GlVertexArray m_vertexArray;
};

} // namespace Platform
