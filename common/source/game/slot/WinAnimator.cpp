/*
 * Presents one win at a time through global grids of frames, boxes and covers, plus a box sprite
 * per reel for line wins. A start call clears the previous show and marks the winning cells.
 * ProcessAnimations then advances the marked cells' frame counters, and AreAnimationsComplete
 * tells when the show may end. In the frame grid 0 means that a cell takes no part, so counters
 * begin at 1.
 */
#include "game/slot/WinAnimator.h"

#include "framework/slots/JovMathModel.h"
#include "game/slot/SlotZOrder.h"
#include "game/slot/SymbolTable.h"
#include "shell/Sheets.h"
#include "state/Animation.h"
#include "state/Globals.h"

using namespace JovLib;

namespace {

constexpr float kShortestShow = 2;
constexpr int kLongLine = 4;

} // namespace

bool CWinAnimator::Build(engine::Node& screen, CJovReels& reels, const CSymbolTable& symbols) {
    m_reels = &reels;
    m_symbols = &symbols;
    // The reels lie at 100, so 99 puts the boxes behind the symbols and 101 in front.
    const int z = g_bWinBoxesUnderSymbols ? kZSlot_WinBoxesUnder : kZSlot_WinBoxesOver;
    for (int reel = 0; reel < reels.GetReelCount(); ++reel) {
        m_boxes.push_back(AddHidden(&screen, CreateAnimation("ui_win_box.plist", true), {.z = z}));
        if (!m_boxes.back())
            return false;
    }
    return true;
}

void CWinAnimator::StartLine(const sLineWinInfo& record, bool largeBoxes) {
    Clear();
    SetLineAnimationFrames(record, largeBoxes);
    StartAnimations(record);
}

void CWinAnimator::StartScatter(const sScatterWinInfo& scatter) {
    Clear();
    SetScatterAnimationFrames(scatter);
}

void CWinAnimator::SetLineAnimationFrames(const sLineWinInfo& record, bool largeBoxes) {
    // An empty record leaves the screen as Clear left it, with no cell dimmed.
    if (record.count == 0)
        return;
    // Dims the whole grid first; the loop below then uncovers the line's own cells.
    for (auto& column : g_bSymbolCoverVisible)
        column.fill(true);

    // A plain line of three gets small boxes. Four or more, the bonus symbol or the caller's wish
    // makes them large.
    const bool large =
        largeBoxes || record.count >= kLongLine || record.symbol == g_pCurrentMathModel->GetPaytableData()->bonusSymbol;
    for (int reel = 0; reel < record.count; ++reel) {
        const int row = g_n3x5LineSymbolIntersection[record.line][reel];
        g_nSymbolGridWinFrame[reel][row] = 1;
        g_nSymbolGridWinBox[reel][row] = large ? kJovWinBox_Large : kJovWinBox_Small;
        g_bSymbolCoverVisible[reel][row] = false;
    }
    m_reels->UpdateSymbolCovers();
}

void CWinAnimator::StartAnimations(const sLineWinInfo& record) {
    for (int reel = 0; reel < record.count; ++reel) {
        const int row = g_n3x5LineSymbolIntersection[record.line][reel];
        SetPosition(m_boxes[reel], m_reels->GetCellX(reel), m_reels->GetCellY(row));
        ShowAndPlay(m_boxes[reel], kJovAnim_Loop);
    }
}

// By the grid: the result's own marks are those of the last scatter entry tried, which need not be the one that won.
void CWinAnimator::SetScatterAnimationFrames(const sScatterWinInfo& scatter) {
    // Covers are left alone here, so a scatter win dims nothing, and its cells use the box grid
    // without the box sprites.
    for (int reel = 0; reel < m_reels->GetReelCount(); ++reel) {
        for (int row = 0; row < m_reels->GetRowCount(); ++row) {
            if (g_nSymbolGrid[reel][row] != scatter.symbol)
                continue;
            g_nSymbolGridWinFrame[reel][row] = 1;
            g_nSymbolGridWinBox[reel][row] = kJovWinBox_Large;
        }
    }
}

void CWinAnimator::Clear() {
    m_seconds = 0;
    g_nSymbolGridWinFrame = {};
    g_nSymbolGridWinBox = {};
    g_bSymbolCoverVisible = {};
    // There are no reels to update until Build has run.
    if (m_reels)
        m_reels->UpdateSymbolCovers();
    for (CJovSpriteSheet* box : m_boxes)
        StopAndHide(box);
}

void CWinAnimator::ProcessAnimations(float dt) {
    m_seconds += dt;
    for (auto& column : g_nSymbolGridWinFrame)
        for (int& frame : column)
            if (frame != 0 && m_seconds >= static_cast<float>(frame) / kGameAnimationFps)
                ++frame;
}

bool CWinAnimator::AreAnimationsComplete(float stillSeconds) const {
    for (int reel = 0; reel < m_reels->GetReelCount(); ++reel) {
        for (int row = 0; row < m_reels->GetRowCount(); ++row) {
            const int frame = g_nSymbolGridWinFrame[reel][row];
            if (frame == 0)
                continue;
            const int frames = m_symbols->FrameCount(g_nSymbolGrid[reel][row]);
            // A sheet of 12 frames is done when its counter reaches 12, but the show still lasts
            // at least 2 seconds. With no marked cell the answer is true at once.
            const bool done = frames > 1 ? frame >= frames : m_seconds >= stillSeconds;
            if (!done || m_seconds < kShortestShow)
                return false;
        }
    }
    return true;
}
