/*
 * Evaluates cubic and quadratic curves and solves the quadratic for x.
 */
#include "framework/core/Polynomials.h"

#include <cmath>

namespace Corvel {

float CubicFunction::Value(float a_x) const {
    return a * std::pow(a_x, 3.0F) + b * a_x * a_x + c * a_x + d;
}

float QuadraticFunction::Value(float a_x) const {
    return a * a_x * a_x + b * a_x + c;
}

float QuadraticFunction::GetPositiveRootFor(float a_value) const {
    // Without a square term the equation is linear; a constant curve hands back a_value itself.
    if (a == 0) return b == 0 ? a_value : (a_value - c) / b;

    const float discriminant = b * b - 4 * a * (c - a_value);
    if (discriminant == 0) return -b / (2 * a);

    const float root = std::sqrt(discriminant);
    const float first = (root - b) / (2 * a);
    // For x² = 9 the discriminant is 36 and first is 3. The other root is tried only when first is
    // negative.
    return first >= 0 ? first : (-b - root) / (2 * a);
}

} // namespace Corvel
