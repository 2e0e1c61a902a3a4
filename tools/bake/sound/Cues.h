// The kinds of sound that a recipe can ask for.
#pragma once

#include "tools/bake/sound/Band.h"

#include <string_view>

namespace bake::sound {

struct SCue {
    std::string_view name;
    void (*play)(SBand&);
    double seconds;  // The most that it lasts, or the length of its loop.
    double loudness; // In decibels.
    double room = 0.25;
    bool loops = false;
    double tempo = 112;
};

std::span<const SCue> AllCues();
const SCue& FindCue(std::string_view kind);

// The kind that the words of a file's name suggest.
std::string_view KindFromName(std::string_view fileName);

} // namespace bake::sound
