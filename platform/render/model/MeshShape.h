#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace Platform {

/// Uncoloured triangles in a model's axes: X right, Y up, Z forward. cross(b - a, c - a) points out of a triangle.
struct MeshShape {
    struct Vertex {
        glm::vec3 position;
        glm::vec3 normal;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    /// Centred. `a_taper` scales the top face's width and depth; `a_bevel` cuts the edges, which then shade as round.
    static MeshShape Box(glm::vec3 a_size, glm::vec2 a_taper, float a_bevel);
    /// A centred box whose top slopes down to its front edge.
    static MeshShape Wedge(glm::vec3 a_size);
    /// An outline in X and Y, of either direction and not crossing itself, thickened along Z.
    static MeshShape Plate(std::span<const glm::vec2> a_outline, float a_thickness);
    /// A profile of (radius, height) points turned about Y. Its outer side is listed from the bottom up.
    static MeshShape Lathe(std::span<const glm::vec2> a_profile, int a_sides);
    /// A ball of diameter 1, centred.
    static MeshShape Ball(int a_sides);
    /// The upper half of a ball, 1 wide and 1 high, standing on Y = 0.
    static MeshShape Dome(int a_sides);
    /// An outline in X and Z that lies flat and faces up.
    static MeshShape Patch(std::span<const glm::vec2> a_outline);
    /// A flat band with round ends and corners along points in X and Z.
    static MeshShape Path(std::span<const glm::vec2> a_points, float a_width);

    void Transform(const glm::mat4& a_matrix);
    /// Gives every triangle its own normal, for a cut look.
    void Facet();
    /// Moves each corner by up to `a_amount` of its distance from the origin; equal corners move alike.
    void Roughen(float a_amount, uint32_t a_seed);

private:
    /// Adds a flat convex face, wound so that it looks along `a_outwards`.
    void AddFace(std::initializer_list<glm::vec3> a_corners, glm::vec3 a_outwards);
    void AddTriangle(uint32_t a_first, uint32_t a_second, uint32_t a_third, glm::vec3 a_outwards);
    void Append(const MeshShape& a_other);
};

/// `a_sides` points on an ellipse of the given width and depth.
std::vector<glm::vec2> EllipseOutline(glm::vec2 a_size, int a_sides);
/// A centred rectangle whose corners have the given radius.
std::vector<glm::vec2> RectangleOutline(glm::vec2 a_size, float a_cornerRadius);

} // namespace Platform
