// Puts an idle feature's symbols on the first reels of a pay line, and takes them off again, behind a burst each.
#pragma once

#include "framework/audio/SoundHandle.h"
#include "framework/slots/JovReels.h"

#include <array>
#include <vector>

class CJovSpriteSheet;

class CSymbolSwap {
public:
    // False when the bursts' art is missing.
    bool Build(engine::Node& screen, CJovReels& reels);
    void CreateSounds();
    void DestroySounds() { m_stabs = {}; }

    // The record names the line, the symbol and how many of it.
    void StartSwapIn(const sLineWinInfo& feature);
    void StartSwapOut();
    // True in the one frame in which the symbols change.
    bool Update(float dt);
    bool IsDone() const;
    void HideBursts();

    // Each symbol's worth flies to the experience bar.
    void LaunchExperienceLabels(std::uint64_t points);

private:
    int RowOn(int reel) const { return g_n3x5LineSymbolIntersection[m_feature.line][reel]; }
    void StartBursts();
    void CreateSymbolSwapAnim(int reel, int row);
    void DestroySymbolSwapAnim(int reel);
    void SwapIn(int reel);
    void SwapOut(int reel);

    engine::Node* m_screen = nullptr;
    CJovReels* m_reels = nullptr;
    std::vector<CJovSpriteSheet*> m_bursts; // one a reel
    std::array<engine::Node*, kJovMaxReels> m_experienceLabels{};
    std::array<CSoundHandle, 5> m_stabs;

    sLineWinInfo m_feature;
    bool m_inward = false;
    bool m_swapped = false;
    float m_seconds = 0;
};
