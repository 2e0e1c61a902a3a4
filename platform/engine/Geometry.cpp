/*
 * Computes the inverse of a plane transform and the upright box around a transformed rectangle.
 */
#include "platform/engine/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Transform Transform::inverse() const {
    const float determinant = a * d - b * c;
    if (determinant == 0) {
        constexpr float nowhere = std::numeric_limits<float>::infinity();
        // Each finite point lands at infinity, outside any finite rectangle.
        return {0, 0, 0, 0, nowhere, nowhere};
    }
    const float k = 1 / determinant;
    // For a scale of 2 and tx of 10, k is 1/4, a becomes 0.5 and tx becomes -5, so 10 maps back to
    // 0.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 p = (*this)({rect.x, rect.y});
    const Vec2 q = (*this)({rect.right(), rect.y});
    const Vec2 r = (*this)({rect.right(), rect.top()});
    const Vec2 s = (*this)({rect.x, rect.top()});
    // After a rotation any corner may be the extreme one.
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {left, bottom, right - left, top - bottom};
}

} // namespace engine
