// Reel symbols: how a recipe describes one, and its still picture or winning frames.
#pragma once

#include "tools/bake/machine/Theme.h"

namespace bake {

// As a symbol appears on the reels.
inline constexpr SRect kSymbolBox = {0, 0, 180, 168};

struct SSymbolLook {
    enum eRank { kFeature, kTop, kMiddle, kLow, kLetter };

    eRank rank = kMiddle;
    SColor color;
    std::optional<SColor> coat;     // of the shoulders under a subject that is only a head
    std::vector<std::string> emoji; // the subject, then a small companion
    std::string text;               // lettering for a subject
    std::string label;              // on a ribbon at the foot
    std::string shape;
    std::string motion;
    CValue layers; // a subject drawn by the recipe
    uint64_t digest = 0;
};

// Reads "🐎 blue" or a table over what the symbol's place in the pay table suggests.
SSymbolLook ReadSymbolLook(const CValue& entry, SSymbolLook look);

// A symbol in parts, which are painted once and put together for each frame.
class CSymbolArt {
public:
    CSymbolArt(const SSymbolLook& look, const STheme& theme);

    // It is at rest at phase 0.
    CCanvas Frame(double phase = 0) const;

private:
    void PaintTile(const STheme& theme);
    void PaintShoulders(const STheme& theme);
    void PaintSubject(const STheme& theme);
    void PaintNamePlate();
    void PaintRibbon(const STheme& theme);
    SRect SubjectBox() const;

    SSymbolLook m_look;
    bool m_hasTile;
    CPath m_face;
    CCanvas m_ground, m_rim, m_subject, m_label;
};

} // namespace bake
