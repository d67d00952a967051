#pragma once

#include "framework/Framework.h"

namespace Corvel {

/// The curve a·x³ + b·x² + c·x + d.
struct CubicFunction {
    float a = 0;
    float b = 0;
    float c = 0;
    float d = 0;

    float Value(float a_x) const;

    RECORD_FIELDS(CubicFunction, a, b, c, d)
};

/// The curve a·x² + b·x + c.
struct QuadraticFunction {
    float a = 0;
    float b = 0;
    float c = 0;

    float Value(float a_x) const;
    /// The x at which the curve has that value; not a number when it never does.
    float GetPositiveRootFor(float a_value) const;

    RECORD_FIELDS(QuadraticFunction, a, b, c)
};

} // namespace Corvel
