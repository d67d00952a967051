/*
 * Two GLSL sources that turn one instance of quad data into a cut-out, coloured piece of the
 * overlay. The vertex stage makes the four corners from the vertex number and hands on the rest
 * unchanged or premultiplied. The fragment stage works out how deep a pixel lies inside a rounded
 * frame or a glyph's distance field, and turns that into coverage over a ramp one pixel wide: 0.5
 * on the edge itself, 1 from half a pixel inside. Fill, tint, grey, additive and clipping follow.
 * An additive quad ends with zero alpha, so that under premultiplied blending it adds to the
 * target and hides nothing.
 */
#pragma once

#include <string_view>

/// The shader that draws a `Quad`. Its kinds and fills are numbered as `Quad::EKind` and `EFill` are.
namespace Platform::OverlayShader {

// Vertices 0 to 3 take the corners of the area in strip order, by the two low bits of their
// number. The axes are already in clip space, so no matrix is needed. The clip distances are
// multiplied by w instead of dividing the position by it, and a negative one means outside. The
// sweep normal bounds a clockwise fill that starts at the top: an amount of 0.25 gives 90 degrees
// and the normal (0, 1), which keeps the upper right quarter. The mode's four bytes arrive as
// fractions of 255 and are rounded back to whole numbers, because the fragment stage compares them
// for equality.
inline constexpr std::string_view Vertex = R"(
layout(location = 0) in vec4 a_center;
layout(location = 1) in vec4 a_axisX;
layout(location = 2) in vec4 a_axisY;
layout(location = 3) in vec4 a_area;
layout(location = 4) in vec4 a_uv;
layout(location = 5) in vec4 a_clip;
layout(location = 6) in vec4 a_frame;
layout(location = 7) in vec4 a_style;
layout(location = 8) in vec4 a_tint;
layout(location = 9) in vec4 a_top;
layout(location = 10) in vec4 a_bottom;
layout(location = 11) in vec4 a_outlineColor;
layout(location = 12) in vec4 a_mode;

out vec2 v_point;
out vec2 v_uv;
out vec4 v_insideClip;
flat out vec2 v_sweepNormal;
flat out vec4 v_frame, v_style, v_tint, v_top, v_bottom, v_outlineColor, v_mode;

vec4 Premultiplied(vec4 color) { return vec4(color.rgb * color.a, color.a); }

void main() {
    bvec2 corner = bvec2(gl_VertexID & 1, gl_VertexID & 2);
    v_point = mix(a_area.xy, a_area.zw, corner);
    v_uv = mix(a_uv.xy, a_uv.zw, corner);
    vec4 position = a_center + a_axisX * v_point.x + a_axisY * v_point.y;
    v_insideClip = vec4(position.xy - a_clip.xy * position.w, a_clip.zw * position.w - position.xy);
    float sweep = radians(360.0 * a_frame.w);
    v_sweepNormal = vec2(-cos(sweep), sin(sweep));
    v_frame = a_frame;
    v_style = a_style;
    v_tint = a_tint;
    v_top = Premultiplied(a_top);
    v_bottom = Premultiplied(a_bottom);
    v_outlineColor = Premultiplied(a_outlineColor);
    v_mode = round(a_mode * 255.0);
    gl_Position = position;
}
)";

/// To be preceded by the constant `ONLY_KIND`. Unless it is negative, it leaves out all but whole quads of that kind.
inline constexpr std::string_view Fragment = R"(
const float SHAPE = 0.0, IMAGE = 1.0, GLYPH = 2.0;
const float NONE = 0.0, LEFT_TO_RIGHT = 1.0, RIGHT_TO_LEFT = 2.0, BOTTOM_TO_TOP = 3.0, CLOCKWISE = 5.0;
// A glyph's edge lies a little outside the font's own, which makes the type heavier.
const float GLYPH_EDGE = 0.475;

uniform mediump sampler2D u_image;
uniform mediump sampler2D u_glyphs;

in vec2 v_point;
in vec2 v_uv;
in vec4 v_insideClip;
flat in vec2 v_sweepNormal;
flat in vec4 v_frame, v_style, v_tint, v_top, v_bottom, v_outlineColor, v_mode;
out vec4 o_color;

// The length of one pixel in the item's units.
float pixel;

float Coverage(float depth) { return clamp(depth / pixel + 0.5, 0.0, 1.0); }

float DepthInFrame(vec2 point) {
    vec2 beyond = abs(point) - v_frame.xy + v_frame.z;
    return v_frame.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
}

vec4 Shape(float depth) {
    float outline = v_style.x, lip = v_style.y, lipShade = v_style.z, softness = v_style.w;
    vec4 color = mix(v_bottom, v_top, clamp(0.5 + 0.5 * v_point.y / v_frame.y, 0.0, 1.0));
    float onFace = Coverage(DepthInFrame(vec2(v_point.x, min(v_point.y - lip, 0.0))) - outline);
    color = mix(vec4(v_bottom.rgb * lipShade, v_bottom.a), color, lip > 0.0 ? onFace : 1.0);
    color = mix(v_outlineColor, color, outline > 0.0 ? Coverage(depth - outline) : 1.0);
    return color * (softness > pixel ? smoothstep(0.0, softness, depth) : Coverage(depth));
}

float DepthInGlyph(vec2 uv) { return (textureLod(u_glyphs, uv, 0.0).r - GLYPH_EDGE) * v_style.x; }

vec4 GlyphOutline(float depth) {
    float shadowDepth = DepthInGlyph(vec2(v_uv.x, min(v_uv.y + v_style.z, v_style.w)));
    // Leaves out as much as would show through the letter while the text fades.
    float letter = Coverage(depth);
    float visible = 1.0 - letter * (1.0 - v_tint.a) / max(1.0 - letter * v_tint.a, 1e-4);
    return v_outlineColor * Coverage(max(depth, shadowDepth) + v_style.y) * visible;
}

float Filled(float fill, float amount) {
    if (fill >= CLOCKWISE) {
        vec2 point = vec2(fill == CLOCKWISE ? v_point.x : -v_point.x, v_point.y);
        float afterStart = Coverage(point.x);
        float beforeEnd = Coverage(dot(point, v_sweepNormal));
        return amount < 0.5 ? min(afterStart, beforeEnd) : max(afterStart, beforeEnd);
    }
    vec2 along = fill < BOTTOM_TO_TOP ? vec2(v_point.x, v_frame.x) : vec2(v_point.y, v_frame.y);
    if (fill != LEFT_TO_RIGHT && fill != BOTTOM_TO_TOP) along.x = -along.x;
    return Coverage((2.0 * amount - 1.0) * along.y - along.x);
}

void main() {
    float kind = ONLY_KIND < 0 ? v_mode.x : float(ONLY_KIND), fill = ONLY_KIND < 0 ? v_mode.y : NONE;
    float grey = v_mode.z, additive = v_mode.w;
    pixel = max(length(vec4(dFdx(v_point), dFdy(v_point))) * 0.7071, 1e-6);

    vec4 color;
    if (kind <= IMAGE) {
        float depth = DepthInFrame(v_point);
        if (kind == SHAPE) color = Shape(depth);
        else color = textureLod(u_image, v_uv, 0.0) * (v_frame.z > 0.0 ? Coverage(depth) : 1.0);
        if (fill != NONE) color *= Filled(fill, v_frame.w);
        color.rgb *= v_tint.rgb;
    } else {
        float depth = DepthInGlyph(v_uv);
        color = kind == GLYPH ? vec4(v_tint.rgb, 1.0) * Coverage(depth) : GlyphOutline(depth);
    }

    color.rgb = mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), grey);
    color.a *= 1.0 - additive;
    o_color = any(lessThan(v_insideClip, vec4(0.0))) ? vec4(0.0) : color * v_tint.a;
}
)";

} // namespace Platform::OverlayShader
