// Spins and draws the reels. One sprite for each symbol is moved from cell to cell and drawn there, so a frame makes no
// nodes and allocates nothing. The outcome is in JovLib::g_nSymbolGrid from the moment a reel is started.
#pragma once

#include "framework/slots/JovReelState.h"
#include "framework/slots/JovSlotGlobals.h"
#include "framework/slots/SymbolInfo.h"
#include "platform/engine/Node.h"

#include <span>
#include <vector>

class CJovMathModel;
class CJovReels;

enum eJovWinBox { kJovWinBox_None = 0, kJovWinBox_Large = 1, kJovWinBox_Small = 2 };

namespace JovLib {

inline CJovReels* g_pReels = nullptr; // the newest slot screen's

// The strips and the cells that the reels draw, and what a symbol swapped into them has displaced.
inline JovReelStrips g_nReelTable{};
inline JovReelStrips g_nReplaceReelTable{};
inline JovCellGrid<int> g_nReplaceSymbolGrid{};

inline JovCellGrid<int> g_nSymbolGridWinFrame{}; // a cell's animation counter; 0 at rest
inline JovCellGrid<eJovWinBox> g_nSymbolGridWinBox{};
inline JovCellGrid<bool> g_bSymbolGridVisible{};
inline JovCellGrid<bool> g_bSymbolCoverVisible{};

} // namespace JovLib

// An operation on a reel that does not exist does nothing.
class CJovReels : public engine::Node {
public:
    // `leftX` and `topY` are the centre of the first cell. The model and the symbols must outlive the reels.
    static CJovReels* createWithSymbols(const CJovMathModel* model, std::span<const sSymbolInfo> symbols, int reels,
                                        int rows, int leftX, int topY, int symbolWidth, int symbolHeight, int speed,
                                        float spinTime, float stagger);
    bool initWithSymbols(const CJovMathModel* model, std::span<const sSymbolInfo> symbols, int reels, int rows,
                         int leftX, int topY, int symbolWidth, int symbolHeight, int speed, float spinTime,
                         float stagger);

    int GetReelCount() const { return static_cast<int>(m_reels.size()); }
    int GetRowCount() const { return m_rows; }
    JovPerReel GetStops() const;
    // The entry of the reel's strip that its stop puts in that row.
    int GetStripIndex(int reel, int row) const { return (m_reels[reel].stop + row) % m_reels[reel].length; }
    // The centre of a cell, in design coordinates.
    int GetCellX(int reel) const { return m_leftX + reel * m_symbolWidth; }
    int GetCellY(int row) const { return m_topY + row * m_symbolHeight; }

    void StartReel(int reel, int stop, bool skipDelay);
    // These two take effect at a reel's next start.
    void SetSpinDuration(float seconds);
    void ReverseReel(int reel);

    // These end the spin time; the reels still run out and land.
    void StopReel(int reel);
    void StopAllReels();
    void DelayedStopAllReels();
    void InstantStopReel(int reel);
    void InstantStopAllReels();
    bool IsReelStopped(int reel) const { return HasReel(reel) && m_reels[reel].stopped; }
    bool AreAllReelStopped() const;

    void SetReelStop(int reel, int stop);
    void SetNextReelStop(int reel) { MoveStop(reel, 1); }
    void SetPreviousReelStop(int reel) { MoveStop(reel, -1); }

    // Positions along a strip, in pixels. An amount to add is less than the strip's length.
    void ReelSetOffset(int reel, unsigned pixels);
    void ReelAddOffset(int reel, int pixels) { ReelAddOffsetFloat(reel, static_cast<float>(pixels)); }
    void ReelAddOffsetFloat(int reel, float pixels);
    float ReelGetOffsetSignedFloatToUnsignedFloat(int reel, float pixels) const;

    void SetReelRowVisible(int reel, int row, bool visible);
    void UpdateSymbolCovers();
    void SetSymbolCovers(bool) {}
    void ResetReplaceTable();
    void ResetReelsTexture() {}

    void onEnter() override;
    void onExit() override;
    void update(float dt) override { ProcessAllReels(dt); }

    virtual void ProcessAllReels(float dt);
    virtual void ProcessReel(int reel, float dt);

protected:
    ~CJovReels() override;

    void draw(engine::Renderer& renderer) override;
    virtual void DrawAllReels(engine::Renderer& renderer);
    virtual void DrawReel(engine::Renderer& renderer, int reel);
    // `row` counts from 1.
    virtual void DrawSymbol(engine::Renderer& renderer, int reel, int row);

private:
    bool HasReel(int reel) const { return reel >= 0 && reel < GetReelCount(); }
    void AddCovers(int reels);
    int CopyStrip(int reel, JovReelStrips& table) const;
    void MoveStop(int reel, int by);

    const CJovMathModel* m_model = nullptr;
    std::span<const sSymbolInfo> m_symbols;
    int m_rows = 0;
    int m_leftX = 0;
    int m_topY = 0;
    int m_symbolWidth = 0;
    int m_symbolHeight = 0;
    float m_stagger = 0;
    std::vector<sJovReelState> m_reels;
    JovCellGrid<engine::Node*> m_covers{};
};
