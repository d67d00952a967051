/*
 * Stages models or templates in a running session, photographs them and joins the pictures into
 * one sheet. MakeContactSheet builds a Studio, which either takes the subjects one after another,
 * from three sides or as a strip of moments, or puts them all in the scene and visits a list of
 * places. A subject is staged, then measured, and the session runs before the first picture. Shoot
 * appends to a shared list of cells, whose order Tile turns into the layout.
 */
#include "tools/drive/Preview.h"

#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/core/Screen.h"
#include "platform/render/Model.h"
#include "platform/render/ModelView.h"
#include "platform/render/Renderer.h"
#include "tools/drive/Session.h"

namespace Qelvar::Drive {
namespace {

constexpr int SheetWidth = 1600;
constexpr int Gap = 2;
constexpr int StripFrames = 8;
constexpr glm::ivec2 PhoneSize{450, 800};
constexpr float FieldOfView = 12;
constexpr float GamePitch = 50;
constexpr float GameDistance = 65.3F;
/// What an effect without a model is taken to fill.
constexpr float EffectRadius = 2.5F;

/// In degrees: how far the subject is turned from facing up the screen, and how steeply the camera looks down.
struct Angle {
    float turn;
    float pitch;
};
constexpr Angle Sides[] = {{152, 14}, {50, 24}, {180, GamePitch}};
constexpr Angle StripAngle{125, 22};

/// Pictures of one size, laid out in reading order.
Bitmap Tile(const std::vector<Bitmap>& a_cells, int a_cellsTogether) {
    const glm::ivec2 pitch = a_cells.front().size + Gap;
    const int count = static_cast<int>(a_cells.size());
    // Cells that belong together stay on one row. Three sides of 266 pixels take 798 of 1600,
    // which gives two groups and so six columns, or fewer if there are not that many cells. The
    // gap is left out of this sum, so a sheet can end up slightly wider than SheetWidth.
    const int groups = std::max(SheetWidth / (a_cells.front().size.x * a_cellsTogether), 1);
    const int columns = std::min(groups * a_cellsTogether, count), rows = (count + columns - 1) / columns;

    Bitmap sheet(pitch * glm::ivec2(columns, rows), {0x1B, 0x21, 0x40, 0xFF});
    for (int i = 0; i < count; ++i) {
        // Row 0 of a bitmap is at the bottom, so the first cells get the highest row: of six cells
        // in three columns, cell 0 lands in row 1 and cell 3 in row 0.
        const glm::ivec2 corner = pitch * glm::ivec2(i % columns, rows - 1 - i / columns);
        for (int y = 0; y < a_cells[i].size.y; ++y)
            std::copy_n(&a_cells[i].At(0, y), a_cells[i].size.x, &sheet.At(corner.x, corner.y + y));
    }
    return sheet;
}

/// A camera, and the pictures that it has taken.
class Studio {
public:
    Studio(Session& a_session, Renderer& a_renderer, const PreviewOptions& a_options)
        : m_session(a_session), m_renderer(a_renderer), m_options(a_options),
          m_camera(Object::Create("Camera").AddComponent<Camera>()) {
        m_camera.SetClearColor({0.49F, 0.67F, 0.45F});
    }

    std::optional<Bitmap> ShootPlaces();
    std::optional<Bitmap> ShootEach();

private:
    Object* Stage(const std::string& a_address) const;
    static Extent Measure(const std::string& a_address, const Object& a_subject);
    /// The seconds that the clips take; absent when they cannot be played.
    std::optional<float> PlayClips(Object& a_subject) const;
    void ShootSubject(Object& a_subject, const Extent& a_extent, Angle a_angle, int a_side, float a_margin);
    void Shoot(Vec3 a_target, float a_pitch, float a_distance, glm::ivec2 a_size);

    Session& m_session;
    Renderer& m_renderer;
    const PreviewOptions& m_options;
    Camera& m_camera;
    std::vector<Bitmap> m_cells;
};

Object* Studio::Stage(const std::string& a_address) const {
    if (!Assets::Has<Model>(a_address)) return Instantiate(a_address, {.position = Vec3(0)});
    Asset<Model> model = Assets::Get<Model>(a_address);
    if (!model) return nullptr;
    Object& subject = Object::Create(a_address);
    subject.AddComponent<ModelView>().SetModel(std::move(model));
    return &subject;
}

// Boxes the vertices in world space as the subject was staged, before a clip or a turn moves them.
// Z is up, hence size.z is printed as the height and size.y as the depth.
Extent Studio::Measure(const std::string& a_address, const Object& a_subject) {
    Extent extent;
    double triangles = 0;
    for (const ModelView* view : a_subject.GetComponentsInChildren<ModelView>()) {
        if (!view->GetModel()) continue;
        triangles += view->GetModel()->TriangleCount();
        const Mat4 toWorld = view->GetTransform().Matrix() * ModelToObject;
        for (const Mesh::Vertex& vertex : view->GetModel()->GetMesh()->vertices)
            extent.Include(toWorld * Vec4(vertex.position, 1));
    }
    // Without a vertex, as with a pure effect, the box is a cube five units wide and no line is
    // printed.
    if (extent.IsEmpty()) return {Vec3(-EffectRadius), Vec3(EffectRadius)};
    const Vec3 size = extent.HalfSize() * 2.F;
    fmt::print("{}: {:.2f} wide, {:.2f} high, {:.2f} deep, {} triangles\n", a_address, size.x, size.z, size.y,
               triangles);
    return extent;
}

// The subject's own graph goes before the one named in the options. The strip covers the length of
// the last layer's state, whatever seconds the options give.
std::optional<float> Studio::PlayClips(Object& a_subject) const {
    auto* animator = a_subject.GetComponentInChildren<Animator>();
    const auto graph =
        animator && animator->Graph() ? animator->Graph() : Assets::Get<AnimationGraph>(m_options.animation);
    const auto showing = graph ? graph->Showing(m_options.clips) : nullptr;
    if (!showing) {
        Log::Error("{}: its animation lacks one of the clips", a_subject.Name());
        return std::nullopt;
    }
    if (!animator) animator = &a_subject.AddComponent<Animator>();
    animator->SetEnabled(true);
    animator->SetGraph(showing);
    // A view finds its animator when it is enabled.
    a_subject.SetActive(false);
    a_subject.SetActive(true);
    return animator->StateLength(showing->Layers().size() - 1);
}

std::optional<Bitmap> Studio::ShootEach() {
    const bool strips = !m_options.clips.empty() || m_options.seconds > 0;
    const int cellsEach = strips ? StripFrames : static_cast<int>(std::size(Sides));
    const bool roomy = m_options.addresses.size() <= 2;
    // Up to two subjects get large cells: a strip takes two rows of four at 400 pixels, else one
    // row of eight at 200. Three sides get 533 pixels each, or 266 when two subjects share a row.
    const int side = SheetWidth / (strips ? (roomy ? cellsEach / 2 : cellsEach) : (roomy ? cellsEach : cellsEach * 2));

    for (const std::string& address : m_options.addresses) {
        const Ref<Object> subject = Stage(address);
        if (!subject) return std::nullopt;
        const Extent extent = Measure(address, *subject);
        const std::optional<float> seconds = m_options.clips.empty() ? m_options.seconds : PlayClips(*subject);
        if (!seconds) return std::nullopt;

        m_session.Frames();
        for (int cell = 0; cell < cellsEach; ++cell) {
            // The subject may end its own life while the frames run, which empties the reference;
            // black cells then keep the strip at its full length.
            if (subject)
                ShootSubject(*subject, extent, strips ? StripAngle : Sides[cell], side, strips ? 1.25F : 1);
            else
                m_cells.emplace_back(glm::ivec2(side), glm::u8vec4(0, 0, 0, 0xFF));
            const auto frameOf = [&](int a_cell) { return m_session.FramesIn(*seconds * float(a_cell) / StripFrames); };
            // Taking the difference of two totals keeps rounding from piling up, as the eight
            // steps add up to the frames of the whole time. Cell n shows the moment after n
            // eighths of it. For three sides the time is 0, and so is the difference.
            m_session.Frames(frameOf(cell + 1) - frameOf(cell));
        }
        if (subject) subject->DestroyImmediate();
    }
    return Tile(m_cells, strips ? 1 : cellsEach);
}

std::optional<Bitmap> Studio::ShootPlaces() {
    for (const std::string& address : m_options.addresses) {
        const Object* subject = Stage(address);
        if (!subject) return std::nullopt;
        Measure(address, *subject);
    }
    m_session.Frames(1 + m_session.FramesIn(m_options.seconds));
    for (size_t i = 0; i < m_options.places.size(); i += 2) {
        const Vec3 place(m_options.places[i], i + 1 < m_options.places.size() ? m_options.places[i + 1] : 0, 0);
        Shoot(place, GamePitch, GameDistance, PhoneSize);
        fmt::print("at {}, {}: {} draw calls, {} triangles\n", place.x, place.y, m_renderer.Stats().drawCalls,
                   m_renderer.Stats().triangles);
    }
    return Tile(m_cells, 1);
}

void Studio::ShootSubject(Object& a_subject, const Extent& a_extent, Angle a_angle, int a_side, float a_margin) {
    // The subject turns and the camera stays, so that the sun falls on it as it does in the game.
    const bool isScenery = a_extent.HalfSize().x > GameDistance / 4;
    const Quat turn = FromEuler({0, 0, (isScenery ? 180 : 0) - a_angle.turn});
    a_subject.GetTransform().SetRotation(turn);
    // Half the box's diagonal has to fit in half the field of view. For an effect's cube that is
    // 4.33 / tan 6°, about 41.2 units; a strip's margin of 1.25 makes it 51.5.
    const float distance = a_margin * glm::length(a_extent.HalfSize()) / std::tan(glm::radians(FieldOfView / 2));
    // The turn swings the centre around the subject's origin, so the camera aims at the turned
    // centre. The lower bound keeps the near plane, a quarter of the distance, above zero for a
    // subject without size.
    Shoot(turn * a_extent.Center(), a_angle.pitch, std::max(distance, 0.1F), glm::ivec2(a_side));
}

void Studio::Shoot(Vec3 a_target, float a_pitch, float a_distance, glm::ivec2 a_size) {
    Transform& camera = m_camera.GetTransform();
    // Unturned, the camera looks straight down, so a pitch of 90 needs no rotation and 50 needs
    // -40.
    camera.SetRotation(FromEuler({a_pitch - 90, 0, 0}));
    camera.SetPosition(a_target - camera.Forward() * a_distance);
    m_camera.SetLens({.fieldOfView = FieldOfView, .nearPlane = a_distance / 4, .farPlane = a_distance * 4});
    Screen::Set(a_size);
    m_renderer.DrawFrame(a_size);
    m_cells.push_back(m_renderer.ReadFrame());
}

} // namespace

std::optional<Bitmap> MakeContactSheet(Session& a_session, const PreviewOptions& a_options) {
    Renderer* renderer = a_session.Draw();
    if (!renderer || a_options.addresses.empty()) return std::nullopt;
    Studio studio(a_session, *renderer, a_options);
    return a_options.places.empty() ? studio.ShootEach() : studio.ShootPlaces();
}

} // namespace Qelvar::Drive
