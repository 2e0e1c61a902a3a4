// The pictures that speak to the player in a bonus game.
#pragma once

#include "machines/bonus/BonusInfo.h"
#include "tools/bake/bonus/BonusArt.h"

namespace bake {

struct SBonusWords {
    std::string title;
    std::string hint; // what to do, in a sentence
    std::string prompt;
    std::string mascot; // a pictogram, or none
};

CCanvas PaintIntro(const SBonusArt& art, const SBonusWords& words, const STheme& theme);
CCanvas PaintPrompt(const SBonusArt& art, const SBonusWords& words, const STheme& theme);
CCanvas PaintOutro(const SBonusOutro& outro, const SBonusWords& words, const STheme& theme);
// For a game with a collect marker of its own.
CCanvas PaintMarker(std::string_view word, const STheme& theme);

} // namespace bake
