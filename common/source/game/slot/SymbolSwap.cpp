/*
 * Exchanges the symbols on the first reels of a pay line for a feature's symbol and later restores
 * them, hiding each change behind a burst. A start call records the direction and launches the
 * bursts; Update, called with the frame time, makes the change once when they cover the cells. The
 * old symbols wait in the global replacement tables in between, so a swap out relies on an earlier
 * swap in and on the same feature record.
 */
#include "game/slot/SymbolSwap.h"

#include "framework/core/JovString.h"
#include "game/slot/SlotZOrder.h"
#include "shell/Sheets.h"
#include "state/Animation.h"
#include "state/AssetPaths.h"

#include <algorithm>
#include <utility>

using namespace JovLib;

namespace {

constexpr float kSwapSeconds = 0.4f; // when the burst hides the cell best
constexpr float kLabelWaitSeconds = 0.6f;
constexpr float kLabelFlightSeconds = 0.6f;

} // namespace

bool CSymbolSwap::Build(engine::Node& screen, CJovReels& reels) {
    m_screen = &screen;
    m_reels = &reels;
    for (int reel = 0; reel < reels.GetReelCount(); ++reel) {
        m_bursts.push_back(
            AddHidden(&screen, CreateAnimation("ui_sym_explosion.plist", true), {.scale = 2, .z = kZSlot_SymbolSwap}));
        if (!m_bursts.back())
            return false;
    }
    return true;
}

void CSymbolSwap::CreateSounds() {
    // File numbers start at 1, so slot 0 holds ui_stab_1.ogg.
    for (std::size_t stab = 0; stab < m_stabs.size(); ++stab)
        m_stabs[stab] = CSoundHandle(AppSound(JovFormat("ui_stab_%zu.ogg", stab + 1)));
}

void CSymbolSwap::StartSwapIn(const sLineWinInfo& feature) {
    // Kept as a copy, because the swap out, the labels and HideBursts work from it later.
    m_feature = feature;
    m_inward = true;
    StartBursts();
    m_stabs.front().Play();
}

void CSymbolSwap::StartSwapOut() {
    m_inward = false;
    StartBursts();
    // The stab matches the number of symbols: a count of 3 plays the third. The count must
    // therefore lie between 1 and 5.
    m_stabs[m_feature.count - 1].Play();
}

void CSymbolSwap::StartBursts() {
    m_swapped = false;
    m_seconds = 0;
    for (int reel = 0; reel < m_feature.count; ++reel)
        CreateSymbolSwapAnim(reel, RowOn(reel));
}

void CSymbolSwap::CreateSymbolSwapAnim(int reel, int row) {
    SetPosition(m_bursts[reel], m_reels->GetCellX(reel), m_reels->GetCellY(row));
    ShowAndPlay(m_bursts[reel], kJovAnim_Once);
}

void CSymbolSwap::DestroySymbolSwapAnim(int reel) {
    StopAndHide(m_bursts[reel]);
}

bool CSymbolSwap::Update(float dt) {
    m_seconds += dt;
    if (m_swapped || m_seconds < kSwapSeconds)
        return false;
    for (int reel = 0; reel < m_feature.count; ++reel)
        m_inward ? SwapIn(reel) : SwapOut(reel);
    m_swapped = true;
    return true;
}

void CSymbolSwap::SwapIn(int reel) {
    const int row = RowOn(reel);
    const int entry = m_reels->GetStripIndex(reel, row);
    // Saves the old symbol and writes the new one in a single step. The visible grid and the
    // reel's strip are changed together so that they agree.
    g_nReplaceSymbolGrid[reel][row] = std::exchange(g_nSymbolGrid[reel][row], m_feature.symbol);
    g_nReplaceReelTable[reel][entry] = std::exchange(g_nReelTable[reel][entry], m_feature.symbol);
}

void CSymbolSwap::SwapOut(int reel) {
    const int row = RowOn(reel);
    // The strip entry is worked out afresh, so the reels must still rest where they were at the
    // swap in, or another entry would be overwritten.
    const int entry = m_reels->GetStripIndex(reel, row);
    g_nSymbolGrid[reel][row] = g_nReplaceSymbolGrid[reel][row];
    g_nReelTable[reel][entry] = g_nReplaceReelTable[reel][entry];
    Remove(m_experienceLabels[reel]);
}

bool CSymbolSwap::IsDone() const {
    // Bursts that have ended are not enough; the symbols must have changed too.
    return m_swapped && std::ranges::none_of(m_bursts, &CJovSpriteSheet::IsPlaying);
}

void CSymbolSwap::HideBursts() {
    for (int reel = 0; reel < m_feature.count; ++reel)
        DestroySymbolSwapAnim(reel);
}

void CSymbolSwap::LaunchExperienceLabels(std::uint64_t points) {
    namespace act = engine::act;
    for (int reel = 0; reel < m_feature.count; ++reel) {
        m_experienceLabels[reel] =
            AddLabel(m_screen, std::to_string(points), AppFont("impact_22_white_stroke_black.fnt"),
                     {.x = m_reels->GetCellX(reel),
                      .y = m_reels->GetCellY(RowOn(reel)),
                      .scale = 2,
                      .z = kZSlot_ExperienceLabels});
        // Each label rests for 0.6 seconds and arrives 1.2 seconds after launch. It stays there
        // until SwapOut removes it.
        RunAction(m_experienceLabels[reel],
                  act::sequence(
                      {act::delay(kLabelWaitSeconds), act::moveTo(kLabelFlightSeconds, JovDesignToScreen(940, 33))}));
    }
}
