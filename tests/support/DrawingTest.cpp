/*
 * Opens an offscreen window, builds the renderer on it, and turns engine frames into bitmaps that
 * tests can inspect. Each draw sets the screen size, advances the engine, renders, and then reads
 * the pixels back.
 */
#include "tests/support/DrawingTest.h"

#include "platform/core/Screen.h"
#include "platform/host/Window.h"

#include <GLES3/gl3.h>

namespace Tests {

using namespace Platform;

DrawingTest::DrawingTest() {
    std::string problem;
    m_window = Window::Open({.size = WindowSize, .offscreen = true}, problem);
    if (!m_window) throw std::runtime_error(problem);
    m_renderer = std::make_unique<Renderer>();
}

DrawingTest::~DrawingTest() = default;

Bitmap DrawingTest::Draw(glm::ivec2 a_size) {
    Screen::Set(a_size);
    Frames();
    m_renderer->DrawFrame(a_size);
    Bitmap frame = m_renderer->ReadFrame();
    // A driver error marks the test as failed, but the bitmap is still returned.
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    return frame;
}

Bitmap DrawingTest::ReadWindow() const {
    return m_window->ReadPixels();
}

testing::Matcher<glm::u8vec4> HasColor(std::string_view a_color, int a_tolerance) {
    // Channels are compared on the 0 to 255 scale and alpha is ignored: green 128 with tolerance
    // 12 accepts 116 to 140.
    const Vec4 wanted = ParseColor(a_color).value().AsVec4() * 255.F;
    const auto near = [&](float a_channel) { return testing::FloatNear(a_channel, static_cast<float>(a_tolerance)); };
    return testing::ResultOf(
        [](glm::u8vec4 a_pixel) { return std::array<float, 3>{float(a_pixel.r), float(a_pixel.g), float(a_pixel.b)}; },
        ElementsAre(near(wanted.r), near(wanted.g), near(wanted.b)));
}

} // namespace Tests
