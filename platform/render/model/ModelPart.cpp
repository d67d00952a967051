/*
 * Turns the JSON entries of a "parts" list into a tree of ModelPart values. Each entry settles its
 * finish first, starting from what its parent hands down, then reads its copies and footprints,
 * and last its content: a shape, a nested group or an included model. Groups recurse through
 * ReadList with the finish just settled. Names of colours are checked here but kept as tones,
 * which Tone::In looks up later, so the owner's palette and skeleton must be filled before its
 * parts are read.
 */
#include "platform/render/model/ModelPart.h"

#include "platform/render/Model.h"
#include "platform/render/model/Footprint.h"
#include "platform/render/model/ShapeReader.h"

namespace Platform {
namespace {

// The inherited finish comes in by value and is overwritten key by key, so whatever the node
// leaves out stays as the parent had it.
ModelPart::Finish ReadFinish(JsonNode a_node, const Model& a_owner, ModelPart::Finish a_finish) {
    if (const std::optional<JsonNode> color = a_node.Find("color")) {
        // A single colour is doubled: "cloth" reads the same as ["cloth", "cloth"], bottom and top
        // alike.
        const std::vector<JsonNode> tones = color->IsArray() ? color->Items() : std::vector{*color, *color};
        if (tones.size() != 2) color->Fail("expected a colour, or the bottom and top colours");
        a_finish.bottom = Tone(tones[0], a_owner.GetPalette());
        a_finish.top = Tone(tones[1], a_owner.GetPalette());
    }
    if (const std::optional<JsonNode> bone = a_node.Find("bone")) {
        a_finish.bone = bone->AsString();
        if (!a_owner.GetSkeleton().Find(a_finish.bone)) bone->Fail("unknown bone");
    }
    a_finish.glow = std::clamp(a_node.Get("glow", a_finish.glow), 0.F, 1.F);
    return a_finish;
}

// Names on the left must be in the included model's palette, while the tones on the right are read
// with the owner's.
void ReadInclusion(JsonNode a_node, const Model& a_owner, ModelPart& o_part) {
    o_part.model = Assets::Require<Model>(a_node.At("model"));
    const std::optional<JsonNode> palette = a_node.Find("palette");
    if (!palette) return;
    for (const auto& [name, tone] : palette->Members()) {
        if (!o_part.model->GetPalette().contains(name)) tone.Fail("the included model has no such colour");
        o_part.recolours.emplace_back(name, Tone(tone, a_owner.GetPalette()));
    }
}

ModelPart ReadPart(JsonNode a_node, const Model& a_owner, const ModelPart::Finish& a_inherited) {
    a_node.AllowOnly({"box",    "wedge", "ball",    "dome",    "cylinder", "cone",    "rod",   "ring",   "lathe",
                      "plate",  "patch", "spot",    "outline", "path",     "model",   "parts", "name",   "at",
                      "turn",   "scale", "mirror",  "places",  "repeat",   "scatter", "vary",  "seed",   "color",
                      "glow",   "bone",  "palette", "taper",   "bevel",    "sides",   "rough", "facets", "wavy",
                      "curved", "width", "from",    "to",      "solid",    "backdrop"});
    ModelPart part{.name = a_node.Get("name", std::string()),
                   .finish = ReadFinish(a_node, a_owner, a_inherited),
                   .copies = ReadPartCopies(a_node),
                   .mirror = a_node.Get("mirror", false),
                   .footprints = ReadFootprints(a_node),
                   .backdrop = a_node.Get("backdrop", false)};

    std::optional<MeshShape> shape = ReadShape(a_node);
    const std::optional<JsonNode> group = a_node.Find("parts");
    const int kinds = int(shape.has_value()) + int(group.has_value()) + int(a_node.Find("model").has_value());
    // A part may have footprints alone: it blocks ground and draws nothing.
    if (kinds == 0 && !part.footprints.empty()) return part;
    if (kinds != 1) a_node.Fail("expected one shape, \"model\" or \"parts\"");

    if (shape)
        part.shape = std::make_shared<MeshShape>(std::move(*shape));
    else if (group)
        part.group = ModelPart::ReadList(*group, a_owner, part.finish);
    else
        ReadInclusion(a_node, a_owner, part);
    return part;
}

} // namespace

Tone::Tone(JsonNode a_node, const Palette& a_palette) {
    const std::vector<std::string_view> pieces = Split(a_node.AsString(), '*');
    // "cloth*0.8" splits into a name and 0.8; plain "cloth" is one piece and gets brightness 1.
    const std::optional<float> brightness = pieces.size() == 1 ? 1 : ParseFloat(pieces.back());
    if (pieces.size() > 2 || !brightness) a_node.Fail("expected a brightness after \"*\"");
    m_brightness = *brightness;

    // A literal colour leaves m_name empty, which is how In tells the two cases apart.
    if (const std::optional<Color> color = ParseColor(pieces.front()))
        m_color = *color;
    else if (a_palette.contains(pieces.front()))
        m_name = pieces.front();
    else
        a_node.Fail("expected \"#RRGGBB\" or a name from the palette");
}

Color Tone::In(const Palette& a_palette) const {
    return (m_name.empty() ? m_color : a_palette.at(m_name)) * Color{m_brightness, m_brightness, m_brightness};
}

std::vector<ModelPart> ModelPart::ReadList(JsonNode a_list, const Model& a_owner, const Finish& a_inherited) {
    std::vector<ModelPart> parts;
    for (const JsonNode item : a_list.Items()) parts.push_back(ReadPart(item, a_owner, a_inherited));
    return parts;
}

double ModelPart::TriangleCount() const {
    // Three indices make a triangle. A group of two parts with 12 triangles each, in 5 mirrored
    // copies, counts (12 + 12) * 5 * 2 = 240.
    double each = shape ? static_cast<double>(shape->indices.size()) / 3 : model ? model->TriangleCount() : 0;
    for (const ModelPart& member : group) each += member.TriangleCount();
    return std::max(each, 1.0) * static_cast<double>(copies.size()) * (mirror ? 2 : 1);
}

} // namespace Platform
