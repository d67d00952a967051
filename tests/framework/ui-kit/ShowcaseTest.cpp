/*
 * Renders the showcase scene offscreen at several window sizes and compares single pixels with
 * expected colours. SetUp opens the window, builds the renderer, then loads and fills the scene.
 * Draw lets time pass and stores the picture, and At samples that stored picture at a place taken
 * from the widget's current layout. A check with At therefore speaks of the last Draw, so a change
 * to the scene needs a new Draw first.
 */
#include "framework/ui-kit/UILoaderBetween.h"
#include "framework/ui-kit/UIPopUps.h"
#include "platform/animation/Animator.h"
#include "platform/core/Screen.h"
#include "platform/host/Viewport.h"
#include "platform/host/Window.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "platform/text/BitmapExport.h"
#include "platform/ui/Label.h"
#include "platform/ui/VisibleWidgets.h"
#include "tests/support/InterfaceTest.h"
#include "tests/support/LanguageSamples.h"

#include <cstdlib>

namespace Tests {
namespace {

using namespace Corvel;

/// Draws the showcase scene for one window size. Set QELVAR_SHOTS to a folder to keep the pictures.
class ShowcaseTest : public InterfaceTest, public testing::WithParamInterface<glm::ivec2> {
protected:
    void SetUp() override {
        std::string problem;
        // The window stays 64 by 64 for every parameter; Draw passes Screen::Size() to the
        // renderer instead.
        m_window = Window::Open({.size = glm::ivec2(64), .offscreen = true}, problem);
        ASSERT_TRUE(m_window) << problem;
        m_renderer.emplace();

        Screen::Set(GameViewport(GetParam()).Size());
        Assets::Files().Mount("tests/content");
        Scenes::Load("Showcase");
        Frames();
        for (const auto& [code, line] : LanguageSamples) {
            auto& label = *Instantiate("ui/body", {.parent = &Named("Items")})->GetComponent<Label>();
            label.SetFontSize(34);
            label.SetText(line);
        }
        Get<Animator>("Runner").SetBool("Moving", true);
    }

    void Draw(std::string_view a_name) {
        RunFor(0.7F);
        m_renderer->DrawFrame(Screen::Size());
        m_frame = m_renderer->ReadFrame();
        if (const char* folder = std::getenv("QELVAR_SHOTS"))
            SavePng(m_frame, fmt::format("{}/{}_{}x{}.png", folder, a_name, GetParam().x, GetParam().y));
        for (const VisibleWidget& visible : VisibleWidgets()) EXPECT_FALSE(visible.textClipped) << visible.path;
    }

    /// The colour at shares of a widget's width and height.
    Vec3 At(std::string_view a_widget, Vec2 a_shares) const {
        const Rect rect = RectOf(a_widget);
        // For a widget from (100, 200) to (300, 260), shares of {0.1, 0.3} give pixel (120, 218);
        // fractions are cut off.
        const glm::ivec2 pixel(rect.min + rect.Size() * a_shares);
        return Vec3(m_frame.At(pixel.x, pixel.y)) / 255.0F;
    }

private:
    // Declared before the renderer, so that the renderer is destroyed first, while its window
    // still exists.
    std::unique_ptr<Window> m_window;
    std::optional<Renderer> m_renderer;
    Bitmap m_frame;
};

MATCHER_P(LooksLike, a_color, "") {
    *result_listener << fmt::format("is {:.2f} {:.2f} {:.2f}", arg.r, arg.g, arg.b);
    // 0x5BCB4A unpacks to 91, 203, 74, or about 0.36, 0.80, 0.29. The top part is not masked, so a
    // colour must fit in 24 bits.
    return glm::distance(arg, Vec3(a_color >> 16, (a_color >> 8) & 255, a_color & 255) / 255.0F) < 0.15F;
}

TEST_P(ShowcaseTest, WidgetsAreDrawnWhereTheyAreLaidOutAndInTheirOrder) {
    constexpr Vec2 ButtonFace{0.1F, 0.3F};
    UILoaderBetween::Show();
    Draw("fade");
    EXPECT_THAT(At("Go", ButtonFace), LooksLike(0x1B2140));

    UILoaderBetween::Hide();
    Draw("main");
    EXPECT_THAT(At("Go", ButtonFace), LooksLike(0x5BCB4A));
    EXPECT_THAT(At("Level", {0.2F, 0.35F}), LooksLike(0x35C8F2));
    EXPECT_THAT(At("Level", {0.9F, 0.5F}), LooksLike(0x141831));
    EXPECT_THAT(At("Filled", {0.7F, 0.7F}), LooksLike(0xFFC533));
    EXPECT_THAT(At("Filled", {0.3F, 0.7F}), LooksLike(0x2E3A6E));

    Named("Modal").SetActive(true);
    // The toast's time of 1 outlasts the 0.7 seconds that Draw lets pass before the picture.
    Get<UIPopUps>("PopUps").ShowInfoPanel("No advertisement is ready yet", 1);
    Draw("modal");
    // Uncovered, the green here is about 0.80, so a value below 0.35 shows the modal darkening the
    // button.
    EXPECT_LT(At("Go", ButtonFace).g, 0.35F);
    EXPECT_THAT(At("toast", {0.03F, 0.5F}), LooksLike(0xF4F1E8));

    Named("Modal").SetActive(false);
    Named("Page").SetActive(true);
    Draw("page");
    EXPECT_THAT(At("Go", ButtonFace), LooksLike(0x2E3A6E));
}

INSTANTIATE_TEST_SUITE_P(Screens, ShowcaseTest,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 2340), glm::ivec2(1280, 720)));

} // namespace
} // namespace Tests
