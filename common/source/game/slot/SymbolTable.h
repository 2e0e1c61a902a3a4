// A screen's own copy of its machine's symbols, with their sprites and win sounds and the idle features' symbols.
#pragma once

#include "framework/audio/SoundHandle.h"
#include "framework/slots/SymbolInfo.h"

#include <array>
#include <span>

class CJovMathModel;

// For the win messages; entry k names symbol k + 1.
inline std::array<const char*, kSymbolTableSize> g_pSymbolNames{};

const char* GetSymbolName(int symbol);

class CSymbolTable {
public:
    // False when the art of one of the machine's symbols is missing. The sprites last only if reels adopt them.
    bool Load(const CJovMathModel& model, std::span<const sSymbolInfo> symbols);

    std::span<const sSymbolInfo> Entries() const { return m_entries; }
    // 1 for a still picture, and for a symbol without one.
    int FrameCount(int symbol) const;

    // In place of the one that plays.
    void PlayWinSound(int symbol);
    void StopWinSound();
    void DestroySounds();

private:
    bool LoadSprite(int index, const sSymbolInfo& symbol, bool fromApp);

    std::array<sSymbolInfo, kSymbolTableSize> m_entries{};
    std::array<CSoundHandle, kSymbolTableSize> m_winSounds;
    const CSoundHandle* m_playingSound = nullptr;
};
