/*
 * Builds a screen's symbol table from the machine's list and adds the idle features' symbols where
 * the model assigns them. Symbols are numbered from 1 and stored from index 0, so lookups check
 * the number and then subtract 1. Load replaces the entries and sounds of an earlier load, and the
 * win sound calls keep at most one sound as the current one.
 */
#include "game/slot/SymbolTable.h"

#include "framework/slots/JovMathModel.h"
#include "game/MachineInfo.h"
#include "shell/Sheets.h"
#include "state/Animation.h"
#include "state/AssetPaths.h"
#include "state/PlayerState.h"

#include <algorithm>
#include <utility>

namespace {

constexpr sSymbolInfo kFeatureSymbols[kJovNumFeatureSymbols] = {
    {.name = "BONUS XP", .art = "ui_sym_xp.png", .winStyle = kWinPulse, .scaleByHeight = true},
    {.name = "BONUS PIECE", .art = "ui_sym_xp.png", .winStyle = kWinPulse, .scaleByHeight = true},
    {.name = "FRENZY SPINS", .art = "ui_sym_xp.png", .winStyle = kWinPulse, .scaleByHeight = true},
    {.name = "BIG WIN", .art = "ui_sym_progressive.plist", .scale = 1.6f, .scaleByHeight = true},
};

// Symbol 0 is outside the range, so an empty number never turns into index -1.
bool IsSymbol(int symbol) {
    return symbol >= 1 && symbol <= kSymbolTableSize;
}

} // namespace

const char* GetSymbolName(int symbol) {
    return IsSymbol(symbol) && g_pSymbolNames[symbol - 1] ? g_pSymbolNames[symbol - 1] : "";
}

bool CSymbolTable::Load(const CJovMathModel& model, std::span<const sSymbolInfo> symbols) {
    m_entries = {};
    DestroySounds();

    // The shorter of the model's count and the list's length, so neither is read past its end.
    const int count = std::min<int>(model.GetNumBaseSymbols(), std::ssize(symbols));
    for (int index = 0; index < count; ++index) {
        if (!symbols[index].art)
            continue;
        if (!LoadSprite(index, symbols[index], false))
            return false;
        if (const std::string sound = SymbolSoundFile(symbols[index]); !sound.empty())
            m_winSounds[index] = CSoundHandle(GameSound(sound));
    }

    for (int feature = 0; g_bEnableFeatures && feature < kJovNumFeatureSymbols; ++feature)
        if (const int symbol = model.GetFeatureSymbol(feature))
            LoadSprite(symbol - 1, kFeatureSymbols[feature], true);
    return true;
}

bool CSymbolTable::LoadSprite(int index, const sSymbolInfo& symbol, bool fromApp) {
    g_pSymbolNames[index] = symbol.name;
    // The sheet is written to the table's copy; the source list is constant and stays as it was.
    sSymbolInfo& entry = m_entries[index] = symbol;
    entry.sheet = CreateAnimation(symbol.art, fromApp);
    Place(entry.sheet, {.scale = symbol.scale, .fit = symbol.scaleByHeight ? kFit_Height : kFit_Content});
    return entry.sheet != nullptr;
}

int CSymbolTable::FrameCount(int symbol) const {
    return IsSymbol(symbol) && m_entries[symbol - 1].sheet ? m_entries[symbol - 1].sheet->GetFrameCount() : 1;
}

void CSymbolTable::PlayWinSound(int symbol) {
    // Comes before the range check, so a number that is no symbol still silences the current
    // sound.
    StopWinSound();
    if (!IsSymbol(symbol))
        return;
    m_playingSound = &m_winSounds[symbol - 1];
    m_playingSound->Play();
}

void CSymbolTable::StopWinSound() {
    if (m_playingSound)
        std::exchange(m_playingSound, nullptr)->Stop();
}

void CSymbolTable::DestroySounds() {
    // Points into m_winSounds, so it is forgotten before the handles are reset.
    m_playingSound = nullptr;
    for (CSoundHandle& sound : m_winSounds)
        sound.Reset();
}
