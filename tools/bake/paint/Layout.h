// One line of text as Pango sets it, for the painters of text and of pictograms.
#pragma once

#include <pango/pangocairo.h>

#include <memory>
#include <string_view>

namespace bake {

struct SUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
using Layout = std::unique_ptr<PangoLayout, SUnref>;

// Throws where Pango would quietly take another font.
Layout NewLayout(std::string_view text, const char* font, double size, double tracking = 0);

} // namespace bake
