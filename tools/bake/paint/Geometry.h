// Points and rectangles. In the baker the origin is at the top left, y runs down and angles are degrees, clockwise.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {

inline constexpr double kPi = std::numbers::pi;

constexpr double Radians(double degrees) {
    return degrees * kPi / 180;
}

constexpr double Lerp(double from, double to, double t) {
    return from + (to - from) * t;
}

// Eases from 0 at `from` to 1 at `to`.
constexpr double Smooth(double from, double to, double value) {
    const double t = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

struct SPoint {
    double x = 0, y = 0;

    constexpr SPoint operator+(SPoint other) const { return {x + other.x, y + other.y}; }
    constexpr SPoint operator-(SPoint other) const { return {x - other.x, y - other.y}; }
    constexpr SPoint operator*(double factor) const { return {x * factor, y * factor}; }
};

// The point at that distance from the origin; 0 degrees is straight up.
inline SPoint Polar(double degrees, double distance) {
    return {std::sin(Radians(degrees)) * distance, -std::cos(Radians(degrees)) * distance};
}

struct SRect {
    double x = 0, y = 0, w = 0, h = 0;

    constexpr double Right() const { return x + w; }
    constexpr double Bottom() const { return y + h; }
    constexpr double Shorter() const { return std::min(w, h); }
    constexpr SPoint At(double u, double v) const { return {x + w * u, y + h * v}; }
    constexpr SPoint Centre() const { return At(0.5, 0.5); }
    constexpr SRect Inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
    constexpr SRect Inset(double by) const { return Inset(by, by); }
    constexpr SRect Moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
    constexpr SRect Scaled(double factor) const { return Inset(w * (1 - factor) / 2, h * (1 - factor) / 2); }
    constexpr SRect Square() const { return Inset((w - Shorter()) / 2, (h - Shorter()) / 2); }
    // A part of this rectangle, given in fractions of it.
    constexpr SRect Part(double u, double v, double width, double height) const {
        return {x + w * u, y + h * v, w * width, h * height};
    }
};

constexpr SRect Around(SPoint centre, double width, double height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

constexpr SRect Around(SPoint centre, double size) {
    return Around(centre, size, size);
}

} // namespace bake
