#pragma once

#include <cstddef>

namespace Platform {

/// What some drawing asked of the driver.
struct DrawCost {
    int drawCalls = 0;
    int triangles = 0;

    void Count(size_t a_triangles, int a_drawCalls = 1) {
        drawCalls += a_drawCalls;
        triangles += static_cast<int>(a_triangles);
    }
};

} // namespace Platform
