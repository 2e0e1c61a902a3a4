// What the painters of scenery layers share: the picture, its light and horizon, and the words of the layer.
#pragma once

#include "tools/bake/paint/Canvas.h"
#include "tools/bake/paint/Noise.h"

#include <map>
#include <span>
#include <string>

namespace bake {

struct SLight {
    std::string_view name;
    SColor zenith, sky, haze;
    SColor shine = kWhite; // what white looks like in it
    SColor cloud = kWhite;
    int stars = 0;
};

// The words of one layer. Asking for a word marks it as known; CheckAllUsed refuses the others.
class CLayerWords {
public:
    explicit CLayerWords(std::string_view layer);

    const std::string& Name() const { return m_name; }
    double Number(const std::string& key, double otherwise);
    bool Has(const std::string& word);
    // The next plain word as a colour, while there is one.
    SColor Color(SColor otherwise);
    SColor Color(unsigned otherwise) { return Color(Rgb(otherwise)); }
    std::vector<std::string> Pictograms();
    void CheckAllUsed() const;

private:
    std::string m_name;
    std::vector<std::string> m_words;
    std::vector<std::string> m_pictograms;
    std::map<std::string, double> m_numbers;
};

// Every place is painted 768 high, and as wide as its proportions ask.
struct SStage {
    CCanvas canvas;
    SLight light;
    double horizon = 0; // in pixels
    CRandom random;

    double Width() const { return canvas.Width(); }
    double Height() const { return canvas.Height(); }
    SRect Below(double y) const { return {0, y, Width(), Height() - y}; }
    // Chance for the fine detail at a spot, which leaves the arrangement of the place alone.
    static CRandom DetailAt(SPoint spot) { return CRandom(uint64_t(int64_t(spot.x * 7919 + spot.y * 104729))); }
    uint64_t NewSeed() { return uint64_t(random.Next() * 1e9); }

    // The colour in this light, seen through haze at a distance from 0 (at hand) to 1 (lost in it).
    SColor Lit(SColor color, double distance = 0) const;
    // From the layer's x and y; by default y lies on the horizon.
    SPoint Spot(CLayerWords& words, double x) const { return Spot(words, x, horizon / Height()); }
    SPoint Spot(CLayerWords& words, double x, double y) const;
    double Level(CLayerWords& words) const { return words.Number("y", horizon / Height()) * Height(); }
    double Size(CLayerWords& words, double size) const { return words.Number("size", size) * Height(); }
    // The layer's n, which is for a picture of the screen's proportions.
    int Count(CLayerWords& words, double count) const {
        return int(std::lround(words.Number("n", count) * Width() / 1024));
    }
};

struct SLayerPainter {
    std::string_view name;
    void (*paint)(SStage&, CLayerWords&);
};

std::span<const SLayerPainter> SkyLayers();
std::span<const SLayerPainter> LandLayers();
std::span<const SLayerPainter> PlantLayers();
std::span<const SLayerPainter> BuildingLayers();
std::span<const SLayerPainter> RoomLayers();
std::span<const SLayerPainter> DressingLayers();
std::span<const SLayerPainter> PropLayers();

struct SPreset {
    std::string_view name;
    std::string_view light;
    double horizon;
    std::string_view layers;
};

std::span<const SLight> Lights();
std::span<const SPreset> Presets();

// Everything beneath the line y = height(x).
template <class F>
CPath Beneath(const SStage& stage, F height) {
    CPath path;
    for (double x = -8; x <= stage.Width() + 8; x += 4)
        path.Line({x, height(x)});
    return path.Line({stage.Width() + 8, stage.Height()}).Line({-8, stage.Height()}).Close();
}

} // namespace bake
