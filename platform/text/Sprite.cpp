/*
 * Builds sprites from SVG text or from a JSON portrait, and draws the SVG ones into bitmaps.
 * Either constructor checks its input and throws on a bad size, so the later divisions by the size
 * never meet a zero. Portraits are only described here: they get a size and a fingerprint, but no
 * pixels. Sprites named in texts are looked up by file name once and then kept in the engine
 * state.
 */
#include "platform/text/Sprite.h"

#include "platform/animation/AnimationGraph.h"
#include "platform/assets/Template.h"
#include "platform/core/Containers.h"
#include "platform/core/EngineState.h"
#include "platform/core/Log.h"
#include "platform/render/Model.h"

#include <SDL_image.h>
#include <boost/container_hash/hash.hpp>

namespace Platform {
namespace {

constexpr float LargestSide = 8192;

/// The numbers in an attribute of the root element; none when it is missing or holds anything else.
std::vector<float> RootNumbers(std::string_view a_svg, std::string_view a_attribute) {
    // Without an svg element the search gives npos; the clamp turns that into an empty root, where
    // `substr` would throw.
    std::string_view root = a_svg.substr(std::min(a_svg.find("<svg"), a_svg.size()));
    root = root.substr(0, root.find('>'));
    const size_t name = root.find(fmt::format("{}=", a_attribute));
    if (name == std::string_view::npos) return {};

    // The 2 steps over the equals sign and the opening quote: in viewBox="0 0 64 32" the value
    // starts at the first 0 and ends before the next quote of either kind.
    std::string_view value = root.substr(std::min(name + a_attribute.size() + 2, root.size()));
    value = value.substr(0, value.find_first_of("\"'"));
    std::vector<float> numbers;
    for (const std::string_view word : Split(value, ' ')) {
        if (word.empty()) continue;
        const std::optional<float> number = ParseFloat(word);
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

bool IsSensibleSize(Vec2 a_size) {
    return std::min(a_size.x, a_size.y) >= 1 && std::max(a_size.x, a_size.y) <= LargestSide;
}

SpriteBorders ReadBorders(std::string_view a_svg, Vec2 a_size, std::string_view a_name) {
    // The word is sought in the whole file but the widths only on the root element, so borders on
    // an inner element are an error and not silently ignored.
    if (a_svg.find("data-borders") == std::string_view::npos) return {};
    std::vector<float> widths = RootNumbers(a_svg, "data-borders");
    if (widths.size() == 1) widths = std::vector(4, widths[0]);
    // The order is left, bottom, right, top, so 0 and 2 share the width, 1 and 3 the height.
    // Borders of 32 and 32 on a width of 64 are refused, as nothing is left between them.
    if (widths.size() != 4 || std::ranges::min(widths) < 0 || widths[0] + widths[2] >= a_size.x ||
        widths[1] + widths[3] >= a_size.y)
        throw ReadError(fmt::format("{}: data-borders needs one or four widths that leave a middle", a_name));
    return {{widths[0], widths[1]}, {widths[2], widths[3]}};
}

template <class T>
void HashInto(size_t& o_hash, const T& a_value) {
    if constexpr (std::same_as<T, Vec2>)
        boost::hash_combine(o_hash, std::pair(a_value.x, a_value.y));
    else
        boost::hash_combine(o_hash, a_value);
}

Bitmap Premultiplied(const SDL_Surface& a_surface) {
    Bitmap bitmap({a_surface.w, a_surface.h});
    for (int y = 0; y < a_surface.h; ++y) {
        // Rows are `pitch` bytes apart, which may be more than four per pixel. They run from the
        // top down and are written from the bottom up. Adding 127 rounds to the nearest: 150 at
        // alpha 100 gives 15127 / 255 = 59, where plain division gives 58. The 255 in the fourth
        // place leaves alpha as it was.
        const uint8_t* from = static_cast<const uint8_t*>(a_surface.pixels) + ptrdiff_t{y} * a_surface.pitch;
        for (int x = 0; x < a_surface.w; ++x, from += 4)
            bitmap.At(x, a_surface.h - 1 - y) = (glm::ivec4(from[0], from[1], from[2], 255) * int{from[3]} + 127) / 255;
    }
    return bitmap;
}

struct InlineSprites {
    StringMap<Asset<Sprite>> byName;
};

Asset<Sprite> LoadByFileName(std::string_view a_name) {
    for (const std::string& address : Assets::Files().Addresses(Sprite::Folder))
        if (std::string_view(address).substr(address.rfind('/') + 1) == a_name) return Assets::Get<Sprite>(address);
    Log::Error("A text shows the sprite \"{}\", which does not exist", a_name);
    return nullptr;
}

} // namespace

REGISTER_ASSET(Sprite)

Asset<Sprite> Sprite::Load(const AssetFile& a_file) {
    if (a_file.Extension() == ".svg") return std::make_shared<Sprite>(a_file.ReadText(), a_file.Name());
    const JsonDocument document = a_file.ReadJson();
    if (const std::optional<JsonNode> other = document.Root().Find("sameAs")) return Assets::Require<Sprite>(*other);
    return std::make_shared<Sprite>(document.Root());
}

// The hash is taken from `m_svg`, since `a_svg` has been moved from by then; this needs `m_svg` to
// be declared before `m_fingerprint`.
Sprite::Sprite(std::string a_svg, std::string_view a_name)
    : m_svg(std::move(a_svg)), m_fingerprint(std::hash<std::string>()(m_svg)) {
    const std::vector<float> viewBox = RootNumbers(m_svg, "viewBox");
    if (viewBox.size() != 4 || !IsSensibleSize({viewBox[2], viewBox[3]}))
        throw ReadError(fmt::format("{}: the svg element needs a viewBox of four numbers", a_name));
    m_size = {viewBox[2], viewBox[3]};
    m_borders = ReadBorders(m_svg, m_size, a_name);
}

Sprite::Sprite(JsonNode a_picture) {
    const ModelPicture& picture = m_picture.emplace(a_picture.As<ModelPicture>());
    // Equal means that both are empty or both are set.
    if (picture.model.empty() == picture.object.empty()) a_picture.Fail("expected either a model or an object");
    // The subject is only loaded when it is drawn, which the content check never does.
    if (!Assets::Has<Model>(picture.model) && !Assets::Has<Template>(picture.object))
        a_picture.Fail(fmt::format("unknown address \"{}{}\"", picture.model, picture.object));
    if (!picture.clip.empty() && !Assets::Require<AnimationGraph>(a_picture.At("animation"))->FindClip(picture.clip))
        a_picture.At("clip").Fail("unknown clip");
    if (!IsSensibleSize(picture.size)) a_picture.Fail("the size is out of range");
    m_size = picture.size;
    // A field added to RECORD_FIELDS joins the fingerprint by itself, as long as `HashInto` can
    // take its type.
    ForEachField<ModelPicture>([&](std::string_view, auto a_member) { HashInto(m_fingerprint, picture.*a_member); });
}

Rect Sprite::FittedInto(const Rect& a_rect) const {
    // The smaller scale wins: 64 by 32 in a square of 128 has scales 2 and 4, and becomes 128 by
    // 64.
    const Vec2 scale = a_rect.Size() / m_size;
    return Rect::Around(a_rect.Center(), m_size * std::min(scale.x, scale.y));
}

glm::ivec2 Sprite::PixelSize(int a_longerSide) const {
    // Rounding up keeps the shorter side at one pixel or more: 8192 by 1 at a longer side of 16
    // gives 16 by 1.
    return glm::ceil(m_size / std::max(m_size.x, m_size.y) * static_cast<float>(a_longerSide));
}

Bitmap Sprite::Rasterise(int a_longerSide) const {
    if (m_picture) return {};
    const glm::ivec2 size = PixelSize(a_longerSide);
    // SDL reads straight from `m_svg` without a copy, and loading leaves the source open, so it is
    // closed here.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(m_svg.data(), static_cast<int>(m_svg.size())), SDL_RWclose);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source.get(), size.x, size.y), SDL_FreeSurface);
    if (surface) return Premultiplied(*surface);
    Log::Error("Unable to draw a sprite: {}", IMG_GetError());
    return {};
}

const Sprite* FindInlineSprite(std::string_view a_name) {
    auto& byName = EngineState<InlineSprites>().byName;
    auto found = byName.find(a_name);
    // A null result is stored too, so an unknown name is searched for only once.
    if (found == byName.end()) found = byName.emplace(a_name, LoadByFileName(a_name)).first;
    return found->second.get();
}

} // namespace Platform
