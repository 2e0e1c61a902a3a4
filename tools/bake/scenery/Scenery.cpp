/*
 * Turns the text of a place into a picture. The text is cut at semicolons, and each piece is
 * either expanded as a preset, by recursion, or handed to the painter of that name. The layers
 * share one stage, so later ones cover earlier ones, and the light and horizon that a preset sets
 * stay in force for what follows it. The finished stage is then copied or scaled onto the caller's
 * canvas.
 */
#include "tools/bake/scenery/Scenery.h"

#include "tools/bake/paint/Error.h"
#include "tools/bake/scenery/Stage.h"

#include <sstream>

namespace bake {
namespace {

constexpr int kStageHeight = 768;

template <class T>
const T* Find(std::span<const T> table, std::string_view name) {
    const auto found = std::ranges::find(table, name, &T::name);
    return found == table.end() ? nullptr : &*found;
}

const SLayerPainter& FindPainter(const std::string& name) {
    for (auto family : {SkyLayers, LandLayers, PlantLayers, BuildingLayers, RoomLayers, DressingLayers, PropLayers}) {
        if (const SLayerPainter* painter = Find(family(), name))
            return *painter;
    }
    throw CBakeError("there is no place or layer \"" + name + "\"");
}

void SetScene(SStage& stage, const SPreset& preset, CLayerWords& words) {
    stage.light = *Find(Lights(), preset.light);
    for (const SLight& light : Lights()) {
        if (words.Has(std::string(light.name)))
            stage.light = light;
    }
    // The setting is a fraction and the stage keeps pixels: horizon=0.45 becomes 0.45 * 768 =
    // 345.6.
    stage.horizon = words.Number("horizon", preset.horizon) * stage.Height();
}

void PaintLayers(SStage& stage, std::string_view layers) {
    std::istringstream text{std::string(layers)};
    for (std::string layer; std::getline(text, layer, ';');) {
        CLayerWords words(layer);
        if (words.Name().empty())
            continue;
        // Presets are looked up first, so one that shares its name with a painter would hide that
        // painter.
        if (const SPreset* preset = Find(Presets(), words.Name())) {
            SetScene(stage, *preset, words);
            PaintLayers(stage, preset->layers);
        } else {
            FindPainter(words.Name()).paint(stage, words);
        }
        // This has to follow the painting, because words count as known only once SetScene or the
        // painter has asked for them.
        words.CheckAllUsed();
    }
}

} // namespace

void PaintPlace(CCanvas& canvas, std::string_view place, uint64_t seed) {
    // For a canvas of 1920 by 1440 the stage is 768 * 1920 / 1440 = 1024 wide.
    SStage stage = {.canvas = CCanvas(kStageHeight * canvas.Width() / canvas.Height(), kStageHeight),
                    .light = Lights().front(),
                    .horizon = kStageHeight * 0.6,
                    .random = CRandom(seed)};
    PaintLayers(stage, place);
    if (canvas.Height() == kStageHeight)
        canvas.Draw(stage.canvas);
    else
        canvas.Draw(stage.canvas.Resized(canvas.Width(), canvas.Height()));
}

std::vector<std::string_view> PlacePresets() {
    std::vector<std::string_view> names;
    for (const SPreset& preset : Presets())
        names.push_back(preset.name);
    return names;
}

} // namespace bake
