/*
 * Keeps one sJovReelState per reel, advances them from the frame update and draws the visible part
 * of each strip from g_nReelTable. Setting up copies the model's strips into that table, and
 * StartReel writes the outcome into g_nSymbolGrid before the reel moves, so the motion only acts
 * out a known result. Drawing reads the global cell grids for visibility and win animation, and
 * reuses a symbol's one sprite for every cell that shows it.
 */
#include "framework/slots/JovReels.h"

#include "framework/core/JovLib.h"
#include "framework/slots/JovMathModel.h"
#include "framework/slots/JovWinStyle.h"
#include "framework/widgets/JovPlace.h"
#include "framework/widgets/JovSpriteSheet.h"
#include "platform/engine/Director.h"

#include <algorithm>

using namespace JovLib;

namespace {

constexpr int kZSymbols = 100;
constexpr int kZCovers = 101;
constexpr std::uint8_t kCoverOpacity = 128;
constexpr int kDrawnCells = 5;
constexpr float kStaggerSavedByStopping = 0.1f;

void ApplyWinStyle(const sSymbolInfo& symbol, int counter) {
    const SJovWinLook look = JovGetWinLook(symbol.winStyle, counter);
    if (!look.visible)
        symbol.sheet->setVisible(false);
    if (look.opacity)
        symbol.sheet->setOpacity(*look.opacity);
    if (look.scale) {
        // The scale starts from the fitted base each time; starting from the sprite's current
        // scale would compound it from draw to draw.
        const engine::Vec2 base = FittedScale(symbol.scale, g_bUseReelYScale ? kFit_Height : kFit_Content);
        symbol.sheet->setScale(base.x * look.scale->x, base.y * look.scale->y);
    }
}

} // namespace

CJovReels* CJovReels::createWithSymbols(const CJovMathModel* model, std::span<const sSymbolInfo> symbols, int reels,
                                        int rows, int leftX, int topY, int symbolWidth, int symbolHeight, int speed,
                                        float spinTime, float stagger) {
    auto* node = engine::make<CJovReels>();
    node->initWithSymbols(model, symbols, reels, rows, leftX, topY, symbolWidth, symbolHeight, speed, spinTime,
                          stagger);
    return node;
}

bool CJovReels::initWithSymbols(const CJovMathModel* model, std::span<const sSymbolInfo> symbols, int reels, int rows,
                                int leftX, int topY, int symbolWidth, int symbolHeight, int speed, float spinTime,
                                float stagger) {
    m_model = model;
    m_symbols = symbols.first(std::min<std::size_t>(symbols.size(), model->GetNumSymbols()));
    m_rows = rows;
    m_leftX = leftX;
    m_topY = topY;
    m_symbolWidth = symbolWidth;
    m_symbolHeight = symbolHeight;
    m_stagger = stagger;
    setContentSize(engine::Director::shared().windowSize());

    AddCovers(reels);
    // A symbol's sprite is visible only while it is being drawn by hand.
    for (const sSymbolInfo& symbol : m_symbols) {
        SetVisible(symbol.sheet, false);
        addChild(symbol.sheet, kZSymbols);
    }

    // The model decides how many reels move; `reels` only sets how many columns get covers.
    for (int reel = 0; reel < model->GetReelData()->reels; ++reel) {
        const int length = CopyStrip(reel, g_nReelTable);
        m_reels.push_back({.index = reel, .rows = rows, .cellHeight = symbolHeight, .length = length, .speed = speed});
    }
    // This call and the next loop over m_reels, so they must follow the loop that fills it.
    SetSpinDuration(spinTime);
    ResetReplaceTable();

    // These grids are global and outlive a screen; a flag left false would keep its cell undrawn.
    for (auto& column : g_bSymbolGridVisible)
        column.fill(true);
    g_bSymbolCoverVisible = {};
    return true;
}

CJovReels::~CJovReels() {
    // Newer reels may already be registered, and their pointer must survive the end of these.
    if (g_pReels == this)
        g_pReels = nullptr;
}

void CJovReels::AddCovers(int reels) {
    for (int reel = 0; reel < reels; ++reel) {
        for (int row = 0; row < m_rows; ++row) {
            auto* cover = CJovSprite::CreateTexture(0, 0, m_symbolWidth, m_symbolHeight, 0, 0, 0, kCoverOpacity);
            SetVisible(cover, false);
            m_covers[reel][row] =
                AddNode(this, cover, {.x = GetCellX(reel), .y = GetCellY(row), .z = kZCovers, .fit = kFit_None});
        }
    }
}

// Answers the strip's length.
int CJovReels::CopyStrip(int reel, JovReelStrips& table) const {
    const auto& strip = m_model->GetReelData()->strip[reel];
    table[reel] = strip;
    // The first 0 ends the strip; one that fills all 128 entries has none, and the search then
    // gives 128. A strip needs at least one symbol, since its length is used as a divisor.
    return static_cast<int>(std::ranges::find(strip, 0) - strip.begin());
}

void CJovReels::ResetReplaceTable() {
    for (const sJovReelState& reel : m_reels)
        CopyStrip(reel.index, g_nReplaceReelTable);
}

JovPerReel CJovReels::GetStops() const {
    JovPerReel stops{};
    std::ranges::transform(m_reels, stops.begin(), &sJovReelState::stop);
    return stops;
}

// The new stop must be in place before the grid is filled, because GetStripIndex reads it. The
// symbols come from g_nReelTable, so one swapped into the strip appears in the grid too.
void CJovReels::StartReel(int reel, int stop, bool skipDelay) {
    if (!HasReel(reel))
        return;
    m_reels[reel].Start(stop, skipDelay);
    for (int row = 0; row < kJovMaxRows; ++row)
        g_nSymbolGrid[reel][row] = g_nReelTable[reel][GetStripIndex(reel, row)];
}

void CJovReels::SetSpinDuration(float seconds) {
    for (sJovReelState& reel : m_reels)
        reel.spinTime = seconds + reel.index * m_stagger;
}

void CJovReels::ReverseReel(int reel) {
    if (HasReel(reel))
        m_reels[reel].speed = -m_reels[reel].speed;
}

void CJovReels::StopReel(int reel) {
    if (HasReel(reel))
        m_reels[reel].Hurry(0);
}

void CJovReels::StopAllReels() {
    for (sJovReelState& reel : m_reels)
        reel.Hurry(0);
}

// A reel already running out is put on its stop at once, one bouncing back finishes by itself, and
// the others stop in turn: with a stagger of 0.3, reel 2 has at most 0.4 s left to spin.
void CJovReels::DelayedStopAllReels() {
    for (sJovReelState& reel : m_reels) {
        if (reel.state == kJovReel_RunOut)
            reel.RestOnStop();
        else
            reel.Hurry(reel.index * (m_stagger - kStaggerSavedByStopping));
    }
}

void CJovReels::InstantStopReel(int reel) {
    if (HasReel(reel))
        m_reels[reel].RestOnStop();
}

void CJovReels::InstantStopAllReels() {
    for (sJovReelState& reel : m_reels)
        reel.RestOnStop();
}

bool CJovReels::AreAllReelStopped() const {
    return std::ranges::all_of(m_reels, &sJovReelState::stopped);
}

// Moves the strip at once without changing its phase or g_nSymbolGrid; a stop outside the strip is
// ignored.
void CJovReels::SetReelStop(int reel, int stop) {
    if (!HasReel(reel) || stop < 0 || stop >= m_reels[reel].length)
        return;
    m_reels[reel].stop = stop;
    m_reels[reel].PlaceOnStop();
}

void CJovReels::MoveStop(int reel, int by) {
    // Adding the length keeps the sum from going negative: on a strip of 22, one back from stop 0
    // is (0 + 21) % 22 = 21.
    if (HasReel(reel))
        SetReelStop(reel, GetStripIndex(reel, m_reels[reel].length + by));
}

void CJovReels::ReelSetOffset(int reel, unsigned pixels) {
    if (HasReel(reel))
        m_reels[reel].position = static_cast<float>(pixels % m_reels[reel].StripPixels());
}

void CJovReels::ReelAddOffsetFloat(int reel, float pixels) {
    if (HasReel(reel))
        m_reels[reel].position = m_reels[reel].Wrapped(m_reels[reel].position + pixels);
}

float CJovReels::ReelGetOffsetSignedFloatToUnsignedFloat(int reel, float pixels) const {
    return HasReel(reel) ? m_reels[reel].Wrapped(pixels) : pixels;
}

void CJovReels::SetReelRowVisible(int reel, int row, bool visible) {
    if (HasReel(reel) && row >= 0 && row < kJovMaxRows)
        g_bSymbolGridVisible[reel][row] = visible;
}

// Changes to g_bSymbolCoverVisible show only after this call. The loop spans the full grid, so it
// also passes the null pointers of cells without a cover.
void CJovReels::UpdateSymbolCovers() {
    for (int reel = 0; reel < kJovMaxReels; ++reel)
        for (int row = 0; row < kJovMaxRows; ++row)
            SetVisible(m_covers[reel][row], g_bSymbolCoverVisible[reel][row]);
}

void CJovReels::onEnter() {
    Node::onEnter();
    scheduleUpdate();
}

void CJovReels::onExit() {
    unscheduleUpdate();
    Node::onExit();
}

void CJovReels::ProcessAllReels(float dt) {
    for (int reel = 0; reel < GetReelCount(); ++reel)
        ProcessReel(reel, dt);
}

void CJovReels::ProcessReel(int reel, float dt) {
    if (HasReel(reel))
        m_reels[reel].Process(dt);
}

void CJovReels::draw(engine::Renderer& renderer) {
    DrawAllReels(renderer);
}

void CJovReels::DrawAllReels(engine::Renderer& renderer) {
    for (int reel = 0; reel < GetReelCount(); ++reel)
        DrawReel(renderer, reel);
}

void CJovReels::DrawReel(engine::Renderer& renderer, int reel) {
    // Between stops, a window of three rows shows parts of four cells, so more cells than rows are
    // drawn.
    for (int row = 1; row <= kDrawnCells; ++row)
        DrawSymbol(renderer, reel, row);
}

void CJovReels::DrawSymbol(engine::Renderer& renderer, int reel, int row) {
    if (!HasReel(reel))
        return;
    const sJovReelState& state = m_reels[reel];
    const int cell = row - 1;
    // Adding the length keeps the index valid for row 0, the cell above the top: with top entry 0
    // on a strip of 22 it gives 21.
    const int number = g_nReelTable[reel][(state.TopEntry() + state.length + cell) % state.length];
    if (number < 1 || number > std::ssize(m_symbols) || !m_symbols[number - 1].sheet)
        return;

    const sSymbolInfo& symbol = m_symbols[number - 1];
    const bool onGrid = cell >= 0 && cell < kJovMaxRows;
    const int counter = onGrid && cell <= m_rows ? g_nSymbolGridWinFrame[reel][cell] : 0;
    // The flag belongs to the place on the screen, not to the symbol passing through it; cells off
    // the grid have no flag and are shown.
    symbol.sheet->setVisible(!onGrid || g_bSymbolGridVisible[reel][cell]);
    if (symbol.sheet->GetFrameCount() > 1)
        symbol.sheet->setFrame(counter + 1);
    else
        ApplyWinStyle(symbol, counter);

    // At position 305 with cells of 100, entry 3 is on top and each cell is drawn 5 higher.
    engine::Vec2 position = JovDesignToScreen(GetCellX(reel), GetCellY(cell) - state.TopOffset());
    if (g_bUseReelYScale)
        position.x = JovScaleY(GetCellX(reel));
    // Look and position must be set before the visit, as the same sprite may serve the next cell.
    // Hiding it afterwards keeps the ordinary drawing of children from showing it again.
    symbol.sheet->setPosition(position);
    symbol.sheet->visit(renderer);
    symbol.sheet->setVisible(false);
}
