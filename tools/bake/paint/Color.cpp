/*
 * Reads colours from text, derives darker and hue-turned ones, and builds gradient brushes.
 * ParseColor splits off an opacity, then reads hex digits or looks up a house colour, and throws a
 * CBakeError if neither fits. The brush makers hand their stops to SBrush, whose constructor
 * places those without a position.
 */
#include "tools/bake/paint/Color.h"

#include "tools/bake/paint/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace bake {
namespace {

constexpr std::pair<std::string_view, SColor> kHouseColors[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"clear", kClear},
    {"gold", kGold},
    {"ink", kInk},
    {"silver", Rgb(0xc3cddc)},
    {"bronze", Rgb(0xcd8245)},
    {"cream", Rgb(0xfff4d6)},
    {"red", Rgb(0xe02832)},
    {"orange", Rgb(0xf88a1c)},
    {"yellow", Rgb(0xffdd33)},
    {"lime", Rgb(0x8fd630)},
    {"green", Rgb(0x30ac38)},
    {"teal", Rgb(0x14a8a0)},
    {"sky", Rgb(0x48b4f4)},
    {"blue", Rgb(0x256ee0)},
    {"navy", Rgb(0x172a6e)},
    {"purple", Rgb(0x8c3cd8)},
    {"pink", Rgb(0xf2509e)},
    {"brown", Rgb(0x84502a)},
    {"grey", Rgb(0x868a96)},
    {"slate", Rgb(0x566488)},
    {"plum", Rgb(0x4a2380)},
    {"night", Rgb(0x1a0c36)},
    {"felt", Rgb(0x12753f)},
    {"wine", Rgb(0x86142f)},
    {"sand", Rgb(0xe8c88a)},
    {"ice", Rgb(0xc6ecff)},
};

[[noreturn]] void Reject(std::string_view text) {
    throw CBakeError("\"" + std::string(text) + "\" is not a colour");
}

SColor ParseHex(std::string_view text) {
    unsigned value = 0;
    // An overlong number gets past this test, but the switch below refuses its length.
    if (std::from_chars(text.begin() + 1, text.end(), value, 16).ptr != text.end())
        Reject(text);
    switch (text.size() - 1) {
    // A digit over 15 equals the doubled digit over 255: 8 / 15 is 0x88 / 255.
    case 3: return {(value >> 8) / 15.0, (value >> 4 & 15) / 15.0, (value & 15) / 15.0};
    case 6: return Rgb(value);
    case 8: return Rgb(value >> 8, (value & 255) / 255.0);
    default: Reject(text);
    }
}

} // namespace

SColor SColor::Darker(double t) const {
    // The floor keeps black from dividing by zero.
    const double top = std::max({r, g, b, 1e-6});
    // The brightest channel just scales by 1 - t, while weaker ones fall faster: at t = 0.35, (1,
    // 0.5, 0) becomes about (0.65, 0.25, 0).
    const auto shade = [&](double channel) { return top * (1 - t) * std::pow(channel / top, 1 + t * 1.1); };
    return {shade(r), shade(g), shade(b), a};
}

SColor SColor::HueShifted(double degrees) const {
    const double cosine = std::cos(Radians(degrees)), third = (1 - cosine) / 3;
    const double sine = std::sin(Radians(degrees)) / std::sqrt(3.0);
    // The three weights add up to 1, so greys stay as they are. At 120 degrees only `previous`
    // counts, and red becomes green.
    const auto turn = [&](double own, double next, double previous) {
        return std::clamp(own * (cosine + third) + next * (third - sine) + previous * (third + sine), 0.0, 1.0);
    };
    return {turn(r, g, b), turn(g, b, r), turn(b, r, g), a};
}

SColor ParseColor(std::string_view text) {
    if (const size_t slash = text.find('/'); slash != text.npos) {
        // Stays at -1 when nothing follows the slash, so "red/" is rejected.
        double alpha = -1;
        if (std::from_chars(text.begin() + slash + 1, text.end(), alpha).ptr != text.end() || alpha < 0 || alpha > 1)
            Reject(text);
        // Opacities multiply: "#ff000080/0.5" ends at about 0.25.
        return ParseColor(text.substr(0, slash)).Alpha(alpha);
    }
    if (text.starts_with('#'))
        return ParseHex(text);
    for (const auto& [name, color] : kHouseColors)
        if (name == text)
            return color;
    Reject(text);
}

SBrush::SBrush(eKind gradient, std::vector<SStop> colors, SPoint start, SPoint end)
    : kind(gradient), stops(std::move(colors)), from(start), to(end) {
    // Three unplaced stops land at 0, 0.5 and 1; a single one lands at 0.
    for (size_t i = 0; i < stops.size(); ++i)
        if (stops[i].at < 0)
            stops[i].at = i / std::max(1.0, stops.size() - 1.0);
}

SBrush Vertical(std::vector<SStop> stops) {
    return {SBrush::kLinear, std::move(stops), {0, 0}, {0, 1}};
}

SBrush Horizontal(std::vector<SStop> stops) {
    return {SBrush::kLinear, std::move(stops), {0, 0}, {1, 0}};
}

SBrush Diagonal(std::vector<SStop> stops) {
    return {SBrush::kLinear, std::move(stops), {0.2, 0}, {0.8, 1}};
}

SBrush Radial(std::vector<SStop> stops, SPoint centre, double radius) {
    // The last point carries the radii across and down, as fractions of the bounds, so a wide
    // shape gets an oval gradient.
    return {SBrush::kRadial, std::move(stops), centre, {radius, radius}};
}

SBrush Shaded(SColor color) {
    return Vertical({color.Lighter(0.35), color, color.Darker(0.35)});
}

SBrush Metal(SColor color) {
    // The quick fall from 0.48 to 0.6 makes the horizon.
    return Vertical({{0, color.Lighter(0.8)},
                     {0.25, color.Lighter(0.3)},
                     {0.48, color},
                     {0.6, color.Darker(0.28)},
                     {0.85, color},
                     {1, color.Lighter(0.4)}});
}

} // namespace bake
