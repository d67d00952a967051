#pragma once

#include "platform/assets/Assets.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/text/Bitmap.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform {

/// What a sprite's JSON file says: which model or object template to portray, and how.
struct ModelPicture {
    /// One of these two addresses is set.
    std::string model;
    std::string object;
    /// Only its proportions matter to drawing.
    Vec2 size{128, 128};
    /// In degrees: round the subject from its front, and down on it from the horizon.
    float turn = 25;
    float pitch = 20;
    /// At 1 the whole subject just fits.
    float zoom = 1;
    /// The point of the subject that lies in the middle, from (-1, -1) at its bottom left to (1, 1).
    Vec2 focus{0};
    /// The subject takes the first pose of this clip of this animation graph.
    std::string animation;
    std::string clip;
    /// Rims the subject in ink, as the drawn icons are.
    bool outline = true;

    RECORD_FIELDS(ModelPicture, model, object, size, turn, pitch, zoom, focus, animation, clip, outline)
};

/// The widths of a sliced sprite's frame, which keep their size when the sprite is stretched.
struct SpriteBorders {
    Vec2 leftBottom{0};
    Vec2 rightTop{0};

    bool operator==(const SpriteBorders&) const = default;
};

/// A flat picture: an SVG drawing or the portrait of a model. It has no pixels until it is drawn.
///
/// An SVG file needs a `viewBox`. `data-borders="left bottom right top"` (or one number for all) on its root element
/// makes it sliced.
class Sprite {
public:
    static constexpr std::string_view Folder = "sprites";

    /// A JSON file holds a `ModelPicture`, or `{"sameAs": address}` to give another sprite a second name.
    static Asset<Sprite> Load(const AssetFile& a_file);

    /// Throws `ReadError`, which calls the drawing `a_name`.
    Sprite(std::string a_svg, std::string_view a_name);
    /// Throws `ReadError`.
    explicit Sprite(JsonNode a_picture);

    /// In the drawing's own units.
    Vec2 Size() const { return m_size; }
    const SpriteBorders& Borders() const { return m_borders; }
    bool IsSliced() const { return m_borders != SpriteBorders{}; }
    /// The largest rectangle of the sprite's proportions in the middle of another.
    Rect FittedInto(const Rect& a_rect) const;

    /// Equal for sprites that look the same.
    size_t Fingerprint() const { return m_fingerprint; }
    /// Absent for a drawing.
    const std::optional<ModelPicture>& Picture() const { return m_picture; }
    /// The size in pixels that keeps the proportions.
    glm::ivec2 PixelSize(int a_longerSide) const;
    /// A drawing's pixels. Empty for the portrait of a model, which takes the renderer.
    Bitmap Rasterise(int a_longerSide) const;

private:
    std::string m_svg;
    std::optional<ModelPicture> m_picture;
    Vec2 m_size{1};
    SpriteBorders m_borders;
    size_t m_fingerprint = 0;
};

/// What `<sprite name=...>` shows: the sprite of that file name, in whichever folder comes first. An unknown name is
/// logged once and gives null.
const Sprite* FindInlineSprite(std::string_view a_name);

} // namespace Platform
