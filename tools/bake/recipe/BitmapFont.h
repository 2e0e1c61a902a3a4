// Bitmap fonts in the text form of BMFont.
#pragma once

#include "tools/bake/core/Encode.h"
#include "tools/bake/core/Value.h"

namespace bake {

// The font's description and its one page.
SSheetFiles MakeBitmapFont(const CValue& entry, const std::string& pageName);

} // namespace bake
