/*
 * Checks PaintPlace from both sides: the named presets have to fill their canvas, and a misspelt
 * description has to throw CBakeError.
 */
#include "tools/bake/scenery/Scenery.h"

#include "tools/bake/paint/Error.h"

#include <gtest/gtest.h>

using namespace bake;

TEST(Scenery, EveryPresetCoversItsPicture) {
    for (std::string_view preset : PlacePresets()) {
        CCanvas canvas(96, 52);
        PaintPlace(canvas, preset);
        // The alpha is the top byte, and 0xfe passes too, so a pixel one step short of 0xff still
        // counts as opaque.
        const bool opaque = std::ranges::all_of(canvas.Pixels(), [](uint32_t pixel) { return pixel >> 24 >= 0xfe; });
        EXPECT_EQ(opaque, preset != "blank") << preset;
    }
}

TEST(Scenery, AWordThatItDoesNotKnowStopsTheBake) {
    for (const char* place : {"famr", "farm dsuk", "sky; hills sise=0.2", "sky; hills size=big", "sky; put", "sky 🐄"}) {
        CCanvas canvas(64, 48);
        EXPECT_THROW(PaintPlace(canvas, place), CBakeError) << place;
    }
}
