// The standard reflected CRC-32, which guards the save files.
#pragma once

#include <cstdint>

void JovCrc32Init();
uint32_t JovCrc32(const unsigned char* data, unsigned length);
