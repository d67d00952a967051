/*
 * Turns vectors, draws random numbers and points, and maps values between ranges, with saturating
 * arithmetic where integer bounds are added or subtracted so that extreme arguments cannot wrap.
 */
#include "framework/core/Numbers.h"

#include "framework/core/Saturating.h"
#include "platform/core/Random.h"

#include <numeric>

namespace Corvel::ExtensionMethods {

Vec2 Rotate(Vec2 a_vector, float a_degrees) {
    const float sin = std::sin(glm::radians(a_degrees));
    const float cos = std::cos(glm::radians(a_degrees));
    return {a_vector.x * cos - a_vector.y * sin, a_vector.x * sin + a_vector.y * cos};
}

float Angle(Vec2 a_vector) {
    // With x as the first argument, zero lies on +Y: (1, 0) gives 90, and (-1, 0) gives -90, which
    // is returned as 270.
    const float degrees = glm::degrees(std::atan2(a_vector.x, a_vector.y));
    return degrees < 0 ? degrees + 360 : degrees;
}

std::vector<int> RndNums(int a_min, int a_max, int a_amount) {
    constexpr int maxDraws = 100;
    const int span = SaturatingSubtract(a_max, a_min);
    std::vector<int> numbers;
    if (span <= 0 || a_amount > span) return numbers;

    // The whole range comes back in ascending order, without drawing: [3, 6) with 3 asked gives 3,
    // 4, 5.
    if (a_amount == span) {
        numbers.resize(span);
        std::iota(numbers.begin(), numbers.end(), a_min);
        return numbers;
    }

    for (int draw = 0; draw < maxDraws && std::ssize(numbers) < a_amount; ++draw) {
        const int number = Platform::Random::Range(a_min, a_max);
        if (std::ranges::find(numbers, number) == numbers.end()) numbers.push_back(number);
    }
    return numbers;
}

int RandomNear(int a_value, int a_delta) {
    // Value 1 and delta 3 draw from [1, 4). For a value far below zero the two floors leave [1,
    // 2), so the result is 1.
    return Platform::Random::Range(std::max(1, SaturatingSubtract(a_value, a_delta)),
                                   std::max(2, SaturatingAdd(a_value, a_delta)));
}

Vec3 NearInCircleRaidus(Vec3 a_position, float a_radius) {
    return a_position + Vec3(Platform::Random::InsideUnitCircle() * a_radius, 0);
}

} // namespace Corvel::ExtensionMethods

namespace Corvel::Utils {

float Remap(float a_value, float a_aOld, float a_bOld, float a_aNew, float a_bNew) {
    return (a_value - a_aOld) / (a_bOld - a_aOld) * (a_bNew - a_aNew) + a_aNew;
}

float Remap(float a_value, Vec2 a_from, Vec2 a_to, bool a_clamped) {
    const float mapped = Remap(a_value, a_from.x, a_from.y, a_to.x, a_to.y);
    if (!a_clamped) return mapped;
    // Needs a_to in ascending order. Carrying 15 from (0, 10) to (0, 1) gives 1.5, which is cut to
    // 1.
    return mapped < a_to.x ? a_to.x : std::min(mapped, a_to.y);
}

} // namespace Corvel::Utils
