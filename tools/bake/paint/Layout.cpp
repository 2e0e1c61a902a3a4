/*
 * Sets text with Pango under fixed conditions and refuses any substitute font. NewLayout builds
 * the layout on a context that belongs to the calling thread, then CheckFont looks at the fonts
 * Pango really used. The check has to follow the text and the attributes, since they decide the
 * runs it reads.
 */
#include "tools/bake/paint/Layout.h"

#include "tools/bake/paint/Error.h"

#include <string>

namespace bake {
namespace {

// Made on a thread's first call and released when the thread ends, because a Pango context must
// not be used by two threads at once. Hinting and rounding are off so that glyph positions are not
// snapped to whole pixels.
PangoContext* ThreadContext() {
    thread_local const auto context = [] {
        std::unique_ptr<PangoContext, SUnref> made(pango_font_map_create_context(pango_cairo_font_map_get_default()));
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(made.get(), options);
        cairo_font_options_destroy(options);
        pango_context_set_round_glyph_positions(made.get(), false);
        pango_context_set_language(made.get(), pango_language_from_string("en"));
        return made;
    }();
    return context.get();
}

// Reads the first line only, so the text should not contain line breaks. A line without runs
// passes.
bool IsAllInFamily(PangoLayout* layout, const std::string& family) {
    for (GSList* run = pango_layout_get_line_readonly(layout, 0)->runs; run; run = run->next) {
        PangoFontDescription* used = pango_font_describe(static_cast<PangoGlyphItem*>(run->data)->item->analysis.font);
        const bool same = family == pango_font_description_get_family(used);
        pango_font_description_free(used);
        if (!same)
            return false;
    }
    return true;
}

void CheckFont(PangoLayout* layout, const std::string& family) {
    // Two checks are needed: the count finds characters that no font could supply, the family
    // finds those borrowed from another font.
    if (pango_layout_get_unknown_glyphs_count(layout) > 0 || !IsAllInFamily(layout, family))
        throw CBakeError("the font " + family + " is not installed or lacks a glyph of \"" +
                         pango_layout_get_text(layout) + '"');
}

} // namespace

Layout NewLayout(std::string_view text, const char* font, double size, double tracking) {
    Layout layout(pango_layout_new(ThreadContext()));
    PangoFontDescription* description = pango_font_description_from_string(font);
    // An absolute size is in pixels rather than points, in units of 1/1024: 109 becomes 111616.
    pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), description);
    // Copied because the description owns the string and is freed next. It is compared whole, so
    // `font` must name a single family.
    const std::string family = pango_font_description_get_family(description);
    pango_font_description_free(description);

    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_font_features_new("lnum"));
    if (tracking != 0)
        pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(int(tracking * PANGO_SCALE)));
    pango_layout_set_attributes(layout.get(), attributes);
    pango_attr_list_unref(attributes);

    // The length is passed along because a string_view need not end in a null.
    pango_layout_set_text(layout.get(), text.data(), int(text.size()));
    CheckFont(layout.get(), family);
    return layout;
}

} // namespace bake
