// Puts a save file on the disk: its checksum, then its data.
#pragma once

#include <cstdint>
#include <span>

#include "framework/core/JovFile.h"

// The file is in the documents folder. Whatever happens, it then holds all that it held before or all of this.
CJovFile::eReplaceResult WriteSaveFile(const char* name, std::span<const std::uint8_t> data);
