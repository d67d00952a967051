#pragma once

#include "platform/animation/Skeleton.h"
#include "platform/core/Containers.h"
#include "platform/physics/Shape.h"
#include "platform/render/model/MeshShape.h"
#include "platform/render/model/PartCopy.h"

#include <memory>

namespace Platform {

class Model;

using Palette = StringMap<Color>;

/// A colour as a model writes it: "#RRGGBB" or a name from the palette, and perhaps a brightness, as in "cloth*0.8".
class Tone {
public:
    Tone() = default;
    /// Fails on a name that the palette lacks.
    Tone(JsonNode a_node, const Palette& a_palette);

    /// `a_palette` has every name of the one that it was read with.
    Color In(const Palette& a_palette) const;

private:
    std::string m_name;
    Color m_color;
    float m_brightness = 1;
};

/// One entry of a model's "parts": a shape, another model or a group, in any number of copies.
struct ModelPart {
    /// What a group hands down to parts that do not say otherwise.
    struct Finish {
        Tone bottom;
        Tone top;
        float glow = 0;
        std::string bone;
    };

    static std::vector<ModelPart> ReadList(JsonNode a_list, const Model& a_owner, const Finish& a_inherited);

    /// Of all its copies, with an empty shape or group counted as one.
    double TriangleCount() const;

    std::string name;
    Finish finish;
    std::vector<PartCopy> copies;
    bool mirror = false;
    /// The ground that each copy blocks.
    std::vector<Shape> footprints;
    /// Out of everybody's reach: nothing in it blocks the ground.
    bool backdrop = false;

    std::shared_ptr<const MeshShape> shape;
    std::vector<ModelPart> group;
    std::shared_ptr<const Model> model;
    /// Changes to the palette of `model`.
    std::vector<std::pair<std::string, Tone>> recolours;
};

} // namespace Platform
