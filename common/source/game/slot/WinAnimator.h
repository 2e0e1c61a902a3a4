// Shows off the cells of one win: their symbols move, boxes light up around a line's, and the other cells are dimmed.
#pragma once

#include "framework/slots/JovReels.h"

#include <vector>

class CJovSpriteSheet;
class CSymbolTable;

inline bool g_bWinBoxesUnderSymbols = true;

class CWinAnimator {
public:
    // False when the boxes' art is missing.
    bool Build(engine::Node& screen, CJovReels& reels, const CSymbolTable& symbols);

    // Each takes the place of what was shown.
    void StartLine(const sLineWinInfo& record, bool largeBoxes);
    void StartScatter(const sScatterWinInfo& scatter);
    void Clear();

    void ProcessAnimations(float dt);
    // A sheet must have played to its end, and a still picture have moved for `stillSeconds`.
    bool AreAnimationsComplete(float stillSeconds) const;

private:
    void SetLineAnimationFrames(const sLineWinInfo& record, bool largeBoxes);
    void SetScatterAnimationFrames(const sScatterWinInfo& scatter);
    void StartAnimations(const sLineWinInfo& record);

    CJovReels* m_reels = nullptr;
    const CSymbolTable* m_symbols = nullptr;
    std::vector<CJovSpriteSheet*> m_boxes; // one a reel
    float m_seconds = 0;                   // since the start, which all cells share
};
