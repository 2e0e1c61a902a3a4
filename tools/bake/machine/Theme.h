// What a machine's recipe says about its look and sound as a whole.
#pragma once

#include "tools/bake/core/Value.h"
#include "tools/bake/paint/Text.h"
#include "tools/bake/sound/Sound.h"

namespace bake {

struct STheme {
    std::string title;   // the machine's name in the catalogue
    std::string tagline; // a few words under it
    std::string place;   // see Scenery.h
    uint64_t seed = 0;

    SColor color;  // of the cabinet and its pages
    SColor accent; // of gems and ribbons
    SColor metal;  // of every rim
    SColor reels;
    STitleStyle lettering; // of the title

    std::string frame; // plain, bulbs, gems, rivets, rope, bamboo, zigzag or neon
    std::string tile;  // the shape of the picture symbols
    eFace letters = eFace::kHeavy;
    std::vector<std::string> mascots; // up to three pictograms for the logo, the chief one first
    CValue hero;                      // a symbol's layers, if they take the chief mascot's place
    std::vector<std::string> trim;    // small pictograms that deck the cabinet

    SSoundRecipe sound;
    uint64_t digest = 0; // of all the above
};

STheme ReadTheme(const CValue& recipe, const std::string& title);

} // namespace bake
