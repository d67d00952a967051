/*
 * Builds solids and flat shapes out of triangles. Outlines are cut up by Triangulate into a Patch;
 * Plate and Path are put together from patches, Wedge is a turned Plate, and Ball and Dome are
 * spun by Lathe. Triangles enter through AddTriangle, which winds them by a given outward
 * direction, so the builders need not order their corners. Transform, Facet and Roughen rework a
 * finished shape; Roughen leaves the normals alone, so Facet has to follow it where they should
 * match the new surface.
 */
#include "platform/render/model/MeshShape.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <numeric>

namespace Platform {
namespace {

using glm::vec2;
using glm::vec3;

constexpr vec3 Up(0, 1, 0);
/// Neighbouring bands of a lathe that meet more bluntly than this shade as one curve.
constexpr float SmoothCosine = 0.6f;

template <class V>
V Unit(V a_vector) {
    // A vector with next to no length becomes zero instead of dividing by zero; callers rely on
    // this for repeated points.
    const float length = glm::length(a_vector);
    return length > 1e-12f ? a_vector / length : V(0);
}

// Starts at (0, 1) and reaches (1, 0) after a quarter turn, so growing turns run clockwise where y
// points up.
vec2 OnCircle(float a_turns) {
    const float angle = a_turns * glm::two_pi<float>();
    return {std::sin(angle), std::cos(angle)};
}

float Cross(vec2 a_left, vec2 a_right) {
    return a_left.x * a_right.y - a_left.y * a_right.x;
}

/// 1 for an outline that runs anticlockwise, else -1.
float Direction(std::span<const vec2> a_outline) {
    float area = 0;
    // Sums twice the signed area. The square (0, 0), (1, 0), (1, 1), (0, 1) adds up to 2, so it
    // runs anticlockwise; an outline without area counts as anticlockwise too.
    for (size_t i = 0; i < a_outline.size(); ++i) area += Cross(a_outline[i], a_outline[(i + 1) % a_outline.size()]);
    return area < 0 ? -1 : 1;
}

/// Clips ears off an outline until none is left.
std::vector<glm::uvec3> Triangulate(std::span<const vec2> a_outline) {
    const float direction = Direction(a_outline);
    std::vector<uint32_t> left(a_outline.size());
    std::iota(left.begin(), left.end(), 0u);

    std::vector<glm::uvec3> triangles;
    // Tries the three neighbouring corners from `at`. A full round of misses ends the loop, so an
    // outline that crosses itself yields fewer triangles instead of hanging. A simple outline of 5
    // points gives 3 triangles.
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
        const size_t tip = (at + 1) % left.size();
        const glm::uvec3 ear(left[at], left[tip], left[(at + 2) % left.size()]);
        const vec2 a = a_outline[ear.x], b = a_outline[ear.y], c = a_outline[ear.z];
        const auto covers = [&](uint32_t a_index) {
            const vec2& p = a_outline[a_index];
            // Compares places, not indices, so that a point the outline visits twice does not
            // block its own ear.
            return p != a && p != b && p != c && direction * Cross(b - a, p - a) >= 0 &&
                   direction * Cross(c - b, p - b) >= 0 && direction * Cross(a - c, p - c) >= 0;
        };
        // Corners that bend inwards are no ears. Straight ones pass this first test, and their
        // flat triangle is dropped later by AddTriangle.
        if (direction * Cross(b - a, c - b) < 0 || std::ranges::any_of(left, covers)) {
            ++at;
            ++misses;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
        misses = 0;
    }
    return triangles;
}

/// A quarter or a half circle of radius 0.5, ending at the top.
std::vector<vec2> ArcProfile(float a_turns, int a_bands) {
    std::vector<vec2> profile;
    // Counting down makes the profile climb, which is the direction in which Lathe takes the
    // outside to be away from the axis.
    for (int i = a_bands; i >= 0; --i) profile.push_back(0.5f * OnCircle(a_turns * float(i) / float(a_bands)));
    return profile;
}

} // namespace

MeshShape MeshShape::Box(vec3 a_size, vec2 a_taper, float a_bevel) {
    const vec3 half = a_size / 2.f;
    // Capped at 95% of the smallest half size, so that no face shrinks to nothing or turns inside
    // out.
    const float bevel = std::min({a_bevel, half.x * 0.95f, half.y * 0.95f, half.z * 0.95f});
    const auto signsOf = [](int a_corner) {
        // Bits 0, 1 and 2 of a corner choose the sides in x, y and z: corner 5 is +x, -y, +z.
        return vec3(a_corner & 1 ? 1 : -1, a_corner & 2 ? 1 : -1, a_corner & 4 ? 1 : -1);
    };
    // Each corner has one vertex for each face that meets there.
    const auto vertex = [](int a_corner, int a_axis) { return uint32_t(a_corner * 3 + a_axis); };

    MeshShape box;
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 signs = signsOf(corner);
        for (int axis = 0; axis < 3; ++axis) {
            // Pulled in by the bevel on all axes, then pushed back out on the face's own. In a box
            // of size 2 with bevel 0.1, the x vertex of corner 7 is (1, 0.9, 0.9).
            vec3 position = signs * (half - bevel);
            position[axis] = signs[axis] * half[axis];
            // The taper is the top's size as a share of the foot's: 0.5 scales by 1 at the foot,
            // 0.75 halfway and 0.5 at the top. A box without height stays untapered.
            const vec2 scale = glm::mix(vec2(1), a_taper, half.y > 0 ? position.y / a_size.y + 0.5f : 0.f);
            vec3 normal(0);
            normal[axis] = signs[axis] * std::max(a_size.y, 1e-4f);
            // Tapered sides lean, so their normals tilt upwards. At size 2 and taper 0.5 a side
            // moves in by 0.5 over a height of 2, which gives a normal along (2, 0.5). Dividing
            // the axis by 2 maps x to 0 and z to 1 in the taper.
            if (axis != 1) normal.y = half[axis] * (1 - a_taper[axis / 2]);
            box.vertices.push_back({position * vec3(scale.x, 1, scale.y), Unit(normal)});
        }
    }

    const auto quad = [&](std::array<uint32_t, 4> a_quad) {
        // Opposite corners of a bevel strip belong to its two neighbouring faces, so their sum
        // points out between them.
        const vec3 outwards = box.vertices[a_quad[0]].normal + box.vertices[a_quad[2]].normal;
        box.AddTriangle(a_quad[0], a_quad[1], a_quad[2], outwards);
        box.AddTriangle(a_quad[0], a_quad[2], a_quad[3], outwards);
    };
    for (int corner = 0; corner < 8; ++corner) {
        for (int axis = 0; axis < 3; ++axis) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const int along = 1 << axis, alongU = 1 << u, alongV = 1 << v;
            // Only the corner with both bits clear starts a face, so each of the six is made once.
            if (!(corner & (alongU | alongV)))
                quad({vertex(corner, axis), vertex(corner | alongU, axis), vertex(corner | alongU | alongV, axis),
                      vertex(corner | alongV, axis)});
            // Likewise each of the twelve edges is made once, from its lower end.
            if (bevel > 0 && !(corner & along))
                quad({vertex(corner, u), vertex(corner | along, u), vertex(corner | along, v), vertex(corner, v)});
        }
        // The corner's three vertices lie apart once there is a bevel, and this closes the gap.
        if (bevel > 0) box.AddTriangle(vertex(corner, 0), vertex(corner, 1), vertex(corner, 2), signsOf(corner));
    }
    return box;
}

MeshShape MeshShape::Wedge(vec3 a_size) {
    const vec3 half = a_size / 2.f;
    // The side view holds (z, y) points: full height at the back, -z, falling to nothing at the
    // front.
    const std::array side{vec2(-half.z, -half.y), vec2(half.z, -half.y), vec2(-half.z, half.y)};
    MeshShape wedge = Plate(side, a_size.x);
    // Swaps x and z, so the plate's thickness becomes the width. That is a mirroring, and
    // Transform turns the triangles round for it.
    wedge.Transform(glm::mat4(glm::mat3(0, 0, 1, 0, 1, 0, 1, 0, 0)));
    return wedge;
}

MeshShape MeshShape::Plate(std::span<const vec2> a_outline, float a_thickness) {
    const float half = a_thickness / 2;
    MeshShape plate;
    for (const float side : {-1.f, 1.f}) {
        MeshShape face = Patch(a_outline);
        // Stands the patch up: its second coordinate becomes y, and its upward normal becomes -z
        // or +z to suit the side.
        face.Transform(glm::mat4(1, 0, 0, 0, 0, 0, side, 0, 0, 1, 0, 0, 0, 0, side * half, 1));
        plate.Append(face);
    }
    const float direction = Direction(a_outline);
    for (size_t i = 0; i < a_outline.size(); ++i) {
        const vec2 &a = a_outline[i], &b = a_outline[(i + 1) % a_outline.size()];
        // Rim faces get their own vertices, which keeps the edges sharp. The normal is the edge
        // turned a quarter clockwise, so a clockwise outline needs its sign flipped.
        plate.AddFace({vec3(a, -half), vec3(b, -half), vec3(b, half), vec3(a, half)},
                      direction * vec3(b.y - a.y, a.x - b.x, 0));
    }
    return plate;
}

// Spins a profile of (radius, height) points round the y axis. The outside lies to the right of
// the profile's direction, so a climbing one faces away from the axis.
MeshShape MeshShape::Lathe(std::span<const vec2> a_profile, int a_sides) {
    const auto bandNormal = [&](size_t a_band) {
        // Past the last band the normal is zero, so the comparison with the next band fails and
        // the last ring keeps its own normal.
        if (a_band >= a_profile.size() - 1) return vec2(0);
        const vec2 along = a_profile[a_band + 1] - a_profile[a_band];
        return Unit(vec2(along.y, -along.x));
    };
    const auto sides = uint32_t(a_sides);

    MeshShape lathe;
    const auto addRing = [&](vec2 a_point, vec2 a_normal) {
        for (uint32_t side = 0; side < sides; ++side) {
            // Half a step round, so that a face and not an edge looks forward.
            const vec2 out = OnCircle((float(side) + 0.5f) / float(sides));
            lathe.vertices.push_back({vec3(out.x * a_point.x, a_point.y, out.y * a_point.x),
                                      Unit(vec3(out.x * a_normal.x, a_normal.y, out.y * a_normal.x))});
        }
    };
    for (size_t band = 0; band + 1 < a_profile.size(); ++band) {
        const vec2 normal = bandNormal(band), next = bandNormal(band + 1);
        // A band that meets the one below at less than about 53 degrees reuses its upper ring,
        // whose normals were already blended. A sharper bend gets a second ring at the same place,
        // so the crease stays hard.
        const bool continues = band > 0 && glm::dot(normal, bandNormal(band - 1)) > SmoothCosine;
        if (!continues) addRing(a_profile[band], normal);
        addRing(a_profile[band + 1], glm::dot(normal, next) > SmoothCosine ? normal + next : normal);

        // Whether or not a lower ring was added, the last two rings are the ones that bound this
        // band.
        const auto upper = uint32_t(lathe.vertices.size()) - sides, lower = upper - sides;
        for (uint32_t side = 0; side < sides; ++side) {
            const uint32_t beside = (side + 1) % sides;
            // Vertices sit at half steps, so a whole step points through the middle of the face.
            const vec2 out = OnCircle(float(side + 1) / float(sides));
            const vec3 outwards(out.x * normal.x, normal.y, out.y * normal.x);
            // Where the profile touches the axis a ring shrinks to a point, and AddTriangle drops
            // the triangle that has gone flat.
            lathe.AddTriangle(lower + side, lower + beside, upper + beside, outwards);
            lathe.AddTriangle(lower + side, upper + beside, upper + side, outwards);
        }
    }
    return lathe;
}

MeshShape MeshShape::Ball(int a_sides) {
    // Takes about half as many bands as sides: 8 sides give 4 bands, and never fewer than 2.
    MeshShape ball = Lathe(ArcProfile(0.5f, std::max(2, (a_sides + 1) / 2)), a_sides);
    // The ball is centred on the origin, so a position also gives the exact normal, whatever
    // creases Lathe left.
    for (Vertex& vertex : ball.vertices) vertex.normal = Unit(vertex.position);
    return ball;
}

MeshShape MeshShape::Dome(int a_sides) {
    std::vector<vec2> profile = ArcProfile(0.25f, std::max(2, (a_sides + 2) / 4));
    // An extra point on the axis makes the first band a flat disc that closes the underside.
    profile.insert(profile.begin(), vec2(0));
    MeshShape dome = Lathe(profile, a_sides);
    for (Vertex& vertex : dome.vertices)
        if (vertex.normal.y > -0.5f) vertex.normal = Unit(vertex.position);
    // Doubles the height from 0.5 to 1. The round normals must be set before this, as Transform
    // then bends them to fit the stretched surface.
    dome.Transform(glm::mat4(glm::mat3(1, 0, 0, 0, 2, 0, 0, 0, 1)));
    return dome;
}

MeshShape MeshShape::Patch(std::span<const vec2> a_outline) {
    MeshShape patch;
    for (const vec2& point : a_outline) patch.vertices.push_back({vec3(point.x, 0, point.y), Up});
    for (const glm::uvec3& triangle : Triangulate(a_outline)) patch.AddTriangle(triangle.x, triangle.y, triangle.z, Up);
    return patch;
}

MeshShape MeshShape::Path(std::span<const vec2> a_points, float a_width) {
    MeshShape path;
    for (size_t i = 0; i < a_points.size(); ++i) {
        std::vector<vec2> joint = EllipseOutline(vec2(a_width), 16);
        for (vec2& point : joint) point += a_points[i];
        path.Append(Patch(joint));
        if (i == 0) continue;

        const vec2 &from = a_points[i - 1], &to = a_points[i];
        // Two equal points give a zero vector here, and the strip that collapses adds no
        // triangles. The disc at each point fills the notch between strips that meet at an angle.
        const vec2 across = Unit(vec2(to.y - from.y, from.x - to.x)) * (a_width / 2);
        path.Append(Patch(std::array{from - across, to - across, to + across, from + across}));
    }
    return path;
}

void MeshShape::Transform(const glm::mat4& a_matrix) {
    const glm::mat3 m(a_matrix);
    const bool mirrors = glm::determinant(m) < 0;
    // Cofactors are the inverse transpose times the determinant. They keep normals upright under
    // uneven scaling and need no division, so a matrix that flattens an axis works as well.
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    for (Vertex& vertex : vertices) {
        vertex.position = a_matrix * glm::vec4(vertex.position, 1);
        // A negative determinant also flips the cofactors, hence the sign.
        vertex.normal = Unit(cofactors * vertex.normal) * (mirrors ? -1.f : 1.f);
    }
    // Reversing the whole list keeps the triples together but turns each one round: 0 1 2, 3 4 5
    // becomes 5 4 3, 2 1 0.
    if (mirrors) std::ranges::reverse(indices);
}

// Gives each triangle three vertices of its own with the normal of its plane, so that nothing is
// shaded smoothly across an edge. There are then as many vertices as indices.
void MeshShape::Facet() {
    MeshShape cut;
    for (size_t i = 0; i < indices.size(); i += 3) {
        const vec3 a = vertices[indices[i]].position, b = vertices[indices[i + 1]].position,
                   c = vertices[indices[i + 2]].position;
        cut.AddFace({a, b, c}, glm::cross(b - a, c - a));
    }
    *this = std::move(cut);
}

void MeshShape::Roughen(float a_amount, uint32_t a_seed) {
    for (Vertex& vertex : vertices) {
        // The hash depends on the place, rounded to 1/512, and not on the index. Vertices that
        // share a spot therefore move alike and no seam opens.
        const glm::uvec3 cell(glm::ivec3(glm::round(vertex.position * 512.f)));
        uint32_t hash = a_seed ^ cell.x * 73856093u ^ cell.y * 19349663u ^ cell.z * 83492791u;
        for (int round = 0; round < 2; ++round) hash = (hash ^ hash >> 15) * 2246822519u;
        // The upper 16 bits map to -1..1, so an amount of 0.1 moves a vertex to between 0.9 and
        // 1.1 times its distance from the origin.
        vertex.position *= 1 + a_amount * (float(hash >> 16) / 32767.5f - 1);
    }
}

void MeshShape::AddFace(std::initializer_list<vec3> a_corners, vec3 a_outwards) {
    const auto first = uint32_t(vertices.size());
    for (const vec3& corner : a_corners) vertices.push_back({corner, Unit(a_outwards)});
    // Fans out from the first corner, so the corners must go round a convex face in order.
    for (uint32_t i = 2; i < a_corners.size(); ++i) AddTriangle(first, first + i - 1, first + i, a_outwards);
}

void MeshShape::AddTriangle(uint32_t a_first, uint32_t a_second, uint32_t a_third, vec3 a_outwards) {
    const vec3 corner = vertices[a_first].position;
    const vec3 normal = glm::cross(vertices[a_second].position - corner, vertices[a_third].position - corner);
    // The length is twice the area; slivers without a usable direction are left out, though their
    // vertices stay.
    if (glm::length(normal) < 1e-7f) return;
    // Makes the corners run anticlockwise seen from outside. Only the sign counts, so a rough
    // direction of any length will do.
    if (glm::dot(normal, a_outwards) < 0) std::swap(a_second, a_third);
    indices.insert(indices.end(), {a_first, a_second, a_third});
}

void MeshShape::Append(const MeshShape& a_other) {
    // Taken before the insert, as it is the offset that the other shape's indices need.
    const auto first = uint32_t(vertices.size());
    vertices.insert(vertices.end(), a_other.vertices.begin(), a_other.vertices.end());
    for (const uint32_t index : a_other.indices) indices.push_back(first + index);
}

std::vector<vec2> EllipseOutline(vec2 a_size, int a_sides) {
    std::vector<vec2> outline;
    // A negative number of sides counts as none and gives an empty outline; cast directly it would
    // ask for a huge reserve.
    outline.reserve(static_cast<std::size_t>(std::max(a_sides, 0)));
    for (int i = 0; i < a_sides; ++i) outline.push_back(OnCircle(float(i) / float(a_sides)) * a_size / 2.f);
    return outline;
}

std::vector<vec2> RectangleOutline(vec2 a_size, float a_cornerRadius) {
    // Stays just under half of each side, so that neighbouring arcs never meet in one point.
    const float radius = std::min({a_cornerRadius, a_size.x * 0.499f, a_size.y * 0.499f});
    // Rounded corners take 5 points each, 20 in all; square ones take a single point.
    const int steps = radius > 0 ? 4 : 0;
    std::vector<vec2> outline;
    for (int corner = 0; corner < 4; ++corner) {
        // Half a step round lands on a diagonal, whose signs choose the quadrant. For size (4, 2)
        // and radius 0.5 the first centre is (1.5, 0.5).
        const vec2 centre = glm::sign(OnCircle((float(corner) + 0.5f) / 4)) * (a_size / 2.f - radius);
        for (int step = 0; step <= steps; ++step)
            outline.push_back(centre + radius * OnCircle((float(corner) + float(step) / 4) / 4));
    }
    return outline;
}

} // namespace Platform
