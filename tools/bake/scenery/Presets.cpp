// The lights and the named places.
#include "tools/bake/scenery/Stage.h"

namespace bake {

// The rows are found by name from the second column of the presets, so renaming a light means
// changing the presets that use it. The painters read the chosen one through stage.light: a window
// shows its zenith, sky and haze colours, and pictograms are tinted with its zenith more strongly
// the darker its shine is.
std::span<const SLight> Lights() {
    // Values are matched by position, so a new member in the middle of SLight would shift the
    // colours of these rows. Trailing values may be left out and then take whatever SLight starts
    // them with: day stops after three colours, noon gives a fourth, dawn a fifth, and twilight
    // adds a number after its five. To set that number, a row therefore has to spell out the five
    // colours before it.
    static constexpr SLight kLights[] = {
        {"day", Rgb(0x2283e0), Rgb(0x6cc2f5), Rgb(0xe2f5ff)},
        {"noon", Rgb(0x1f9bd8), Rgb(0x8adcec), Rgb(0xfff2c4), Rgb(0xfffaeb)},
        {"dawn", Rgb(0x6b8fe0), Rgb(0xf5b8d0), Rgb(0xffefc0), Rgb(0xffeee6), Rgb(0xfff0f0)},
        {"dusk", Rgb(0x3a2a7c), Rgb(0xe8608a), Rgb(0xffc463), Rgb(0xe6a89c), Rgb(0xffc2a6)},
        {"blaze", Rgb(0x7a1420), Rgb(0xf0601c), Rgb(0xffd860), Rgb(0xe6a070), Rgb(0xffb070)},
        {"twilight", Rgb(0x1a1250), Rgb(0x5a3aa8), Rgb(0xe58cc8), Rgb(0x9c86cc), Rgb(0xc49ce0), 70},
        {"night", Rgb(0x060a2c), Rgb(0x16286c), Rgb(0x3c62ac), Rgb(0x6478b8), Rgb(0x6a80c0), 170},
        {"storm", Rgb(0x232c42), Rgb(0x56657e), Rgb(0xb4bcae), Rgb(0x9ca8b4), Rgb(0x7c8698)},
        {"eerie", Rgb(0x12082c), Rgb(0x3c2468), Rgb(0x6cc488), Rgb(0x7c84a4), Rgb(0x6c6498), 60},
        {"candy", Rgb(0xa678f0), Rgb(0xffa6dc), Rgb(0xfff0f6), Rgb(0xfff4fa)},
        {"void", Rgb(0x04020f), Rgb(0x120a38), Rgb(0x2c1460), Rgb(0xc4bce8), Rgb(0x8870d0), 320},
        {"deep", Rgb(0x3cd0e8), Rgb(0x0c78bc), Rgb(0x0a4c94), Rgb(0xd0ecf4)},
    };
    // The span doesn't own the rows. It stays valid because the table is static and constant.
    return kLights;
}

// The last column lists layers from back to front, parted by semicolons. A layer opens with a name
// from the painters' tables, such as trees or wall, and its other words override that painter's
// defaults: pines take 0.2 as their size, but alps sets 0.12. Colours are handed out in the order
// written, so the first after floor is its main colour and the second its other one. A layer may
// be repeated, as the two windows of parlour are. Wall paints the whole canvas and so must come
// first, while vignette closes those rooms to darken their furnishings too.
std::span<const SPreset> Presets() {
    // clang-format off
    static constexpr SPreset kPresets[] = {
        {"blank",      "day",      0.60, ""},
        {"meadow",     "day",      0.52, "sky; sun; clouds; hills; trees; ground; tufts; flowers"},
        {"farm",       "day",      0.46, "sky; sun x=0.14; clouds; hills; trees n=9; ground; barn; fence; tufts"},
        {"garden",     "dawn",     0.50, "sky; clouds n=4; hills; trees #f5a0c8 n=12 size=0.24; ground; fence white; tufts; flowers n=120"},
        {"woods",      "day",      0.58, "sky; mountains size=0.3; pines; ground #4c9c3c; tufts; trunks; shafts"},
        {"autumn",     "dawn",     0.56, "sky; sun; hills #d8a03c; trees #e8701c n=16 size=0.26; ground #c49838; tufts #8c6420; scatter 🍂 🍁 n=14 size=0.05"},
        {"jungle",     "noon",     0.62, "sky; mountains #3c8c6c bare; hills #14602c size=0.16; trees #1c8c44 n=26 size=0.3; ground #2c8434; shafts; tufts; fronds"},
        {"alps",       "day",      0.62, "sky; sun; clouds n=4; mountains; pines size=0.12; ground; tufts; flowers"},
        {"lake",       "dawn",     0.42, "sky; clouds n=4; mountains size=0.28; pines size=0.09; sea #2c8cc4; reeds"},
        {"swamp",      "eerie",    0.56, "sky; moon; trees #2c5c44 n=18 size=0.28; sea #2c6454; mist; trunks #3c3028; reeds; lights #d8ff70 size=0.012"},
        {"winter",     "day",      0.58, "sky; mountains #7c98cc; pines snowy; ground #f0f8ff; drifts; snow"},
        {"arctic",     "night",    0.62, "sky; aurora; mountains #9cc4ec size=0.22; ground #f0f8ff; drifts; snow n=50"},
        {"desert",     "noon",     0.56, "sky; sun; dunes"},
        {"egypt",      "noon",     0.58, "sky; sun x=0.2; pyramids; dunes size=0.05; palms size=0.42"},
        {"canyon",     "dusk",     0.60, "sky; sun x=0.5 y=0.46 size=0.12; clouds n=3; mesas; ground #e8a45c; pebbles; cacti"},
        {"savanna",    "blaze",    0.64, "sky; sun x=0.66 y=0.48 size=0.16; hills #a86c34 size=0.07; ground #dca844; acacias; tufts #94641c"},
        {"volcano",    "blaze",    0.66, "sky; mountains #5c3440 bare size=0.2; crater; ground #54383c; pebbles; lights #ffb030 size=0.008"},
        {"beach",      "day",      0.50, "sky; sun; clouds; sea; shore; palms"},
        {"ocean",      "day",      0.52, "sky; sun; clouds; sea"},
        {"reef",       "deep",     0.78, "sky; shafts; hills #1c6ca4 size=0.2; ground #ffd888; pebbles; kelp; bubbles"},
        {"heavens",    "dawn",     0.72, "sky; rays; clouds n=7; cloudbank"},
        {"sweets",     "candy",    0.58, "sky; rainbow; clouds; hills #ff8cc4; trees #8ce4d4; ground #ffb4d8; flowers n=140"},
        {"space",      "void",     1.00, "sky; nebula; planet; planet #58b4f0 x=0.14 y=0.76 size=0.07 bare"},
        {"moonscape",  "void",     0.66, "sky; nebula; planet #48a0f0 bare; mountains #8478a8 bare size=0.16; ground #a098bc; craters"},
        {"city",       "twilight", 0.76, "sky; moon; beams; skyline; floor #3c3458 plain"},
        {"harbour",    "night",    0.64, "sky; moon; fireworks; skyline size=0.3; sea #2c54a4"},
        {"kingdom",    "day",      0.58, "sky; clouds; mountains size=0.26; hills size=0.08; trees; castle; ground; tufts; flowers; road"},
        {"haunt",      "eerie",    0.66, "sky; moon size=0.15 x=0.7 y=0.28; clouds n=4; hills #3c3458; castle #4c4468 #2c2044 x=0.3; ground #3c4c4c; fence #241c34; mist"},
        {"orient",     "dawn",     0.64, "sky; sun #ff6450 x=0.3 y=0.3 size=0.13; mountains; mist; trees #ffa4c8 size=0.2 n=8; pagoda; ground #74b454; tufts; scatter 🌸 n=14 size=0.04"},
        {"fair",       "dusk",     0.66, "sky; fireworks n=3; hills size=0.06; tents; ground; bunting"},
        {"temple",     "day",      0.70, "sky; clouds; mountains size=0.24; floor #f0e6d0 #c8b898 checks; columns"},
        {"stage",      "day",      0.74, "wall #2c1458 plain; beams; lights; floor; curtains; vignette"},
        {"casino",     "day",      0.72, "wall #6c1030 diamonds; lights; table; vignette"},
        {"disco",      "day",      0.68, "wall #1c0c44 plain; beams #ff50d0; beams #40d8ff; lights #b080ff; floor #e040b0 #3c2ca4 checks; vignette"},
        {"parlour",    "day",      0.70, "wall #1c6c64 stripes; window x=0.2; window x=0.8; floor; vignette"},
        {"tavern",     "day",      0.72, "wall #8c5428 planks; shelves 🍺 🧀 🍷 🍞 🏺; floor #74441c; vignette"},
        {"library",    "day",      0.78, "wall #4c2818 planks; books; floor #7c2028 plain; vignette"},
        {"diner",      "day",      0.68, "wall #48c4c0 stripes; floor white #24242c checks; bunting; vignette"},
        {"dungeon",    "day",      0.72, "wall #545c78 bricks; torches; floor #4c5064 #3c4054 checks; vignette"},
        {"tomb",       "day",      0.74, "wall #c8903c bricks; torches; floor #b4843c #98682c checks; columns #e4b458; vignette"},
        {"palace",     "day",      0.70, "wall #40248c diamonds; window x=0.5 size=0.42; floor #f4ecdc #8c6cb4 checks; columns; curtains; vignette"},
        {"cavern",     "day",      0.70, "wall #2c2c5c plain; ground #50446c; pebbles; cave; crystals; vignette"},
        {"velvet",     "day",      1.00, "wall #5c1484 plain; rays y=0.5; lights; vignette"},
    };
    // clang-format on
    return kPresets;
}

} // namespace bake
