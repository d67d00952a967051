#pragma once

#include "platform/camera/Lens.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

#include <bitset>
#include <span>
#include <string>

namespace Platform {

/// What fills the picture behind the world.
enum class ECameraClear { COLOR, SKYBOX };
ENUM_NAMES(ECameraClear, COLOR, SKYBOX)

/// The layers that a camera films: all of them, unless content lists their names.
struct CameraLayers {
    void ReadJson(JsonNode a_node);

    std::bitset<Layers::Count> shown = std::bitset<Layers::Count>().set();
};

/// A half-line in the world; `direction` has length 1.
struct CameraRay {
    Vec3 origin;
    Vec3 direction;
};

/// Films the world along its transform's +Z, with +X to the right and +Y up, for the screen or for a named picture.
///
/// Viewport points run from (0, 0) at the bottom left to (1, 1); screen points are the same in pixels. The z of either
/// is the distance ahead of the camera, negative behind it.
class Camera final : public Component {
public:
    /// The first enabled camera that films for the screen, or null.
    static Camera* Main();
    /// The enabled cameras, oldest first.
    static std::span<Camera* const> All();

    const Lens& GetLens() const { return m_lens; }
    void SetLens(const Lens& a_lens) { m_lens = a_lens; }
    bool Sees(int a_layer) const { return m_layers.shown[a_layer]; }

    /// Whether the object is on one of its layers, and within the tree that it is confined to.
    bool Films(const Object& a_object) const {
        return Sees(a_object.Layer()) && (!m_confinedTo || a_object.IsWithin(*m_confinedTo));
    }
    /// Leaves everything outside that tree out of the picture; null films the whole world again.
    void ConfineTo(Ref<Object> a_tree) { m_confinedTo = a_tree; }
    ECameraClear Clear() const { return m_clear; }
    void SetClear(ECameraClear a_clear) { m_clear = a_clear; }
    Color ClearColor() const { return m_clearColor; }
    void SetClearColor(Color a_color) { m_clearColor = a_color; }

    /// The name by which the interface shows this camera's picture; empty for a camera that films for the screen.
    const std::string& Picture() const { return m_picture; }
    /// In pixels: the authored size of a named picture, else the screen's.
    Vec2 PictureSize() const;
    float Aspect() const;

    /// The world is left-handed and view space right-handed: the matrix mirrors, so front faces wind clockwise.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const { return m_lens.Projection(Aspect()); }

    /// A point behind the camera comes out far beyond the edge that it lies towards, never mirrored into view.
    Vec3 WorldToViewport(Vec3 a_world) const;
    Vec3 WorldToScreen(Vec3 a_world) const;
    Vec3 ViewportToWorld(Vec3 a_viewport) const;
    Vec3 ScreenToWorld(Vec3 a_screen) const;
    /// Starts on the near plane.
    CameraRay ScreenRay(Vec2 a_screen) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    Lens m_lens;
    CameraLayers m_layers;
    Ref<Object> m_confinedTo;
    ECameraClear m_clear = ECameraClear::COLOR;
    Color m_clearColor{0.1F, 0.13F, 0.25F, 1};
    std::string m_picture;
    Vec2 m_pictureSize{512, 512};

    AUTHORED_FIELDS(Camera, Component, m_lens, m_layers, m_clear, m_clearColor, m_picture, m_pictureSize)
};

} // namespace Platform
