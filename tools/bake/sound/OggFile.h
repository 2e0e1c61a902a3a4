// Packs samples as an Ogg Vorbis file in memory.
#pragma once

#include <span>
#include <vector>

namespace bake::sound {

// The same samples always give the same bytes.
std::vector<unsigned char> EncodeOgg(std::span<const float> samples);

} // namespace bake::sound
