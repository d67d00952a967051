/*
 * Draws a frame in a fixed order: the cameras that make pictures, the main camera, then the
 * screen's canvases. Renderer picks one of two paths, straight into the window or into an
 * off-screen film that is then copied there. Pipeline keeps the targets, passes and counts that
 * both share. BeginFrame resets the counts, each pass adds to them, and DrawCanvases, the last
 * step of both paths, publishes them.
 */
#include "platform/render/Renderer.h"

#include "platform/camera/Camera.h"
#include "platform/render/gl/GlTarget.h"
#include "platform/render/overlay/OverlayPass.h"
#include "platform/render/scene/Portrait.h"
#include "platform/render/scene/SceneGatherer.h"
#include "platform/render/scene/ScenePainter.h"
#include "platform/ui/CanvasDrawing.h"

#include <chrono>

namespace Platform {
namespace {

constexpr Color Blank{0.106F, 0.129F, 0.251F};
constexpr int LargestPicture = 2048;
constexpr int SmoothSamples = 4;

void ClearToBlank() {
    glClearColor(Blank.r, Blank.g, Blank.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// What one camera draws into.
struct Film {
    // Only the scene is multisampled. Shoot resolves it into the picture, which is what canvases,
    // readers and the window get to see.
    Film(glm::ivec2 a_size, int a_samples) : scene(a_size, a_samples), picture(a_size) {}

    GlSceneTarget scene;
    GlTarget picture;
};

/// Adds the time that it lives to a sum.
class Stopwatch {
public:
    explicit Stopwatch(double& o_milliseconds) : m_sum(o_milliseconds) {}
    Stopwatch(const Stopwatch&) = delete;
    Stopwatch& operator=(const Stopwatch&) = delete;
    ~Stopwatch() { m_sum += std::chrono::duration<double, std::milli>(Steady::now() - m_start).count(); }

private:
    using Steady = std::chrono::steady_clock;

    double& m_sum;
    Steady::time_point m_start = Steady::now();
};

} // namespace

class Renderer::Pipeline {
public:
    // Without samples Smooths is false, which is what allows Draw to go straight to the window.
    // The overlay's callbacks hold this pipeline's address, so it must not move.
    explicit Pipeline(ERasteriser a_tunedFor)
        : m_samples(a_tunedFor == ERasteriser::GPU ? SmoothSamples : 0),
          m_overlay([this](const ModelPicture& a_picture,
                           glm::ivec2 a_size) { return DrawPortrait(a_picture, a_size, m_painter); },
                    [this](std::string_view a_name) { return FindPicture(a_name); }) {
        if (a_tunedFor == ERasteriser::SOFTWARE) m_overlay.SeparateKinds();
    }

    bool Smooths() const { return m_samples > 0; }
    void DrawFrame(glm::ivec2 a_size);
    /// Spares two copies of the whole picture, but cannot smooth it.
    void DrawStraight(const GlWindowTarget& a_window);
    const GlTarget* Frame() const { return m_screen ? &m_screen->picture : nullptr; }
    const FrameStats& Stats() const { return m_stats; }

private:
    Film& Fit(std::optional<Film>& o_film, glm::ivec2 a_size) const;
    /// Also has the cameras film that make pictures.
    void BeginFrame();
    /// Without a camera the picture is blank.
    void Shoot(const Camera* a_camera, const Film& a_film);
    template <class Target>
    void Paint(const Camera* a_camera, const Target& a_target);
    template <class Target>
    void DrawCanvases(const Target& a_target);
    template <class Target>
    void DrawOver(const Target& a_target, const DrawList& a_list);
    const GlTexture* FindPicture(std::string_view a_name) const;

    int m_samples;
    SceneGatherer m_gatherer;
    ScenePainter m_painter;
    OverlayPass m_overlay;
    DrawList m_canvases;
    std::optional<Film> m_screen;
    StringMap<std::optional<Film>> m_pictures;
    DrawCost m_cost;
    FrameStats m_stats;
};

void Renderer::Pipeline::DrawFrame(glm::ivec2 a_size) {
    BeginFrame();
    const Film& screen = Fit(m_screen, a_size);
    Shoot(Camera::Main(), screen);
    DrawCanvases(screen.picture);
}

void Renderer::Pipeline::DrawStraight(const GlWindowTarget& a_window) {
    BeginFrame();
    Paint(Camera::Main(), a_window);
    DrawCanvases(a_window);
}

void Renderer::Pipeline::BeginFrame() {
    m_cost = {};
    m_stats = {};
    // Pictures are filmed before the main view and the canvases, which can therefore show them as
    // of this frame.
    for (const Camera* camera : Camera::All()) {
        if (camera->Picture().empty()) continue;
        // Each side is limited by itself: 4096 by 1024 becomes 2048 by 1024.
        const glm::ivec2 size = glm::min(camera->PictureSize(), Vec2(LargestPicture));
        Shoot(camera, Fit(m_pictures[camera->Picture()], size));
    }
}

Film& Renderer::Pipeline::Fit(std::optional<Film>& o_film, glm::ivec2 a_size) const {
    const glm::ivec2 size = glm::max(a_size, 1);
    // A film is kept until its size changes. The old one is then destroyed first, so no reference
    // to it may be held across frames. A side of 0 becomes 1.
    return o_film && o_film->picture.Size() == size ? *o_film : o_film.emplace(size, m_samples);
}

void Renderer::Pipeline::Shoot(const Camera* a_camera, const Film& a_film) {
    Paint(a_camera, a_film.scene);
    a_film.scene.Resolve(a_film.picture);
}

template <class Target>
void Renderer::Pipeline::Paint(const Camera* a_camera, const Target& a_target) {
    a_target.Bind();
    if (!a_camera) return ClearToBlank();
    // The lambda keeps the stopwatch to gathering alone and hands the list on by reference,
    // uncopied.
    const SceneList& list = [&]() -> const SceneList& {
        const Stopwatch stopwatch(m_stats.submitMs);
        return m_gatherer.Gather(*a_camera);
    }();
    // The order decides what covers what: ground sprites lie over the solids but under the
    // effects, and upright sprites come last.
    m_painter.PaintSolids(list, m_cost);
    DrawOver(a_target, list.groundSprites);
    m_painter.PaintEffects(list, m_cost);
    DrawOver(a_target, list.uprightSprites);
}

template <class Target>
void Renderer::Pipeline::DrawCanvases(const Target& a_target) {
    {
        // This block ends before DrawOver, which times its own preparation, so no time is counted
        // twice.
        const Stopwatch stopwatch(m_stats.submitMs);
        m_canvases.Clear();
        DrawScreenCanvases(m_canvases);
    }
    DrawOver(a_target, m_canvases);
    m_stats.drawCalls = m_cost.drawCalls;
    m_stats.triangles = m_cost.triangles;
}

template <class Target>
void Renderer::Pipeline::DrawOver(const Target& a_target, const DrawList& a_list) {
    if (a_list.Items().empty()) return;
    {
        const Stopwatch stopwatch(m_stats.submitMs);
        m_overlay.Prepare(a_list, a_target.Size());
    }
    // Bound again, because drawing a portrait for the overlay may have left another target bound.
    a_target.Bind();
    const OverlayPass::Cost cost = m_overlay.Draw();
    m_cost.Count(cost.triangles, cost.drawCalls);
}

const GlTexture* Renderer::Pipeline::FindPicture(std::string_view a_name) const {
    const auto found = m_pictures.find(a_name);
    // BeginFrame fills an entry as soon as it makes it, so a film that is found can be
    // dereferenced. Entries are not erased, so a name keeps its last picture.
    return found == m_pictures.end() ? nullptr : &found->second->picture.Texture();
}

Renderer::Renderer(ERasteriser a_tunedFor) : m_pipeline(std::make_unique<Pipeline>(a_tunedFor)) {}

// Defined here because the unique_ptr can delete a Pipeline only where that class is complete.
Renderer::~Renderer() = default;

ERasteriser Renderer::CurrentRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // Searched for rather than compared, since drivers add details such as versions to the name.
    for (const std::string_view software : {"llvmpipe", "softpipe", "SwiftShader"})
        if (name.find(software) != std::string_view::npos) return ERasteriser::SOFTWARE;
    return ERasteriser::GPU;
}

void Renderer::Draw(glm::ivec2 a_windowSize, const Rect& a_viewport) {
    // The straight path fills the whole window and leaves no bars. A viewport of 1280 by 720 in a
    // window of 1280 by 800 therefore takes the path below.
    if (!m_pipeline->Smooths() && glm::ivec2(a_viewport.Size()) == a_windowSize)
        return m_pipeline->DrawStraight(GlWindowTarget(a_windowSize));
    DrawFrame(a_viewport.Size());
    const GlTarget& frame = *m_pipeline->Frame();
    const glm::ivec2 size = frame.Size(), corner = a_viewport.min;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Clears the whole window, of which the copy then covers all but the bars.
    if (size != a_windowSize) ClearToBlank();
    // Moves only the reading side to the frame; the window stays bound for drawing. Both sides
    // have the same size, so nothing is scaled.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame.Name());
    glBlitFramebuffer(0, 0, size.x, size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::DrawFrame(glm::ivec2 a_size) {
    m_pipeline->DrawFrame(a_size);
}

Bitmap Renderer::ReadFrame() const {
    // DrawStraight does not touch the film, so after it this still returns the last off-screen
    // frame, if there was one.
    return m_pipeline->Frame() ? m_pipeline->Frame()->Read() : Bitmap();
}

const FrameStats& Renderer::Stats() const {
    return m_pipeline->Stats();
}

} // namespace Platform
