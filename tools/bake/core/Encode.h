// Pictures and sheets as the bytes of the files that the game loads.
#pragma once

#include "tools/bake/paint/Canvas.h"

#include <string>
#include <vector>

namespace bake {

using Bytes = std::string;

// A PNG with straight alpha or a JPEG, by the name's ending.
Bytes EncodePicture(const CCanvas& picture, std::string_view name);

struct SFrame {
    std::string name;
    CCanvas picture;
};

struct SSheetFiles {
    Bytes description, texture;
};

// Trims the frames, packs them and describes them in a property list.
SSheetFiles EncodeSheet(const std::vector<SFrame>& frames, std::string_view textureName);

// Finds places for boxes of these sizes, row by row, and returns the size that holds them all.
SPoint PackRows(std::vector<SRect>& boxes);

} // namespace bake
