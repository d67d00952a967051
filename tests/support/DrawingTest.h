#pragma once

#include "platform/render/Renderer.h"
#include "tests/support/EngineTest.h"

namespace Platform {
class Window;
} // namespace Platform

namespace Tests {

/// An engine with a real renderer that needs no display.
class DrawingTest : public EngineTest {
protected:
    static constexpr glm::ivec2 WindowSize{64, 64};

    DrawingTest();
    ~DrawingTest() override;

    /// Makes the screen that large, runs a frame and draws it. The test fails if the driver reports an error.
    Platform::Bitmap Draw(glm::ivec2 a_size);

    Platform::Bitmap ReadWindow() const;
    const Platform::FrameStats& Stats() const { return m_renderer->Stats(); }

private:
    std::unique_ptr<Platform::Window> m_window;
    std::unique_ptr<Platform::Renderer> m_renderer;
};

/// Matches a pixel whose red, green and blue are each within the tolerance of "#RRGGBB".
testing::Matcher<glm::u8vec4> HasColor(std::string_view a_color, int a_tolerance = 12);

} // namespace Tests
