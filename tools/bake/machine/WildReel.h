// The second reel of a pick-the-wild machine: two wilds to choose from, one above the other.
#pragma once

#include "tools/bake/machine/Symbol.h"

#include <array>

namespace bake {

class CWildReelArt {
public:
    enum eChoice { kTop, kBottom };

    CWildReelArt(const std::array<SSymbolLook, 2>& choices, const STheme& theme);

    CCanvas Still() const;
    CCanvas Waiting(double phase) const;
    // The chosen wild slides to the middle and takes the reel over.
    CCanvas Intro(eChoice choice, double phase) const;
    CCanvas Chosen(eChoice choice, double phase) const;

private:
    CCanvas Column(SColor top, SColor bottom, double phase) const;
    void DrawWord(CCanvas& canvas, std::string_view word, double y) const;

    const STheme& m_theme;
    std::array<SColor, 2> m_colors;
    std::array<CSymbolArt, 2> m_choices;
};

} // namespace bake
