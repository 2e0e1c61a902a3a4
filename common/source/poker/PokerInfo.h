// The description of a video-poker machine. Its screens are built and its art is baked from it.
#pragma once

#include "poker/PokerHand.h"
#include "state/GameScene.h"

#include <span>
#include <string>

struct SBonusInfo;

inline constexpr int kCardWidth = 184;
inline constexpr int kCardHeight = 256;

// The pay table lists the best hand first.
inline constexpr int kPayTableLeft = 30;
inline constexpr int kPayTableTop = 66;
inline constexpr int kFirstPayLineY = 82; // its middle
inline constexpr int kPayLineHeight = 26;

enum ePokerSound : int { kPokerSound_Discard = 0, kPokerSound_Hold = 1, kPokerSound_CardFlip = 2, kNumPokerSounds };
using PokerSoundFiles = std::array<std::string, kNumPokerSounds>;

struct SPokerPayout {
    eHandKind hand;
    const char* name;
    int pay; // times the total bet
};

struct SPokerInfo {
    const char* code; // as the names of its files begin
    eGameScene gameScene;
    ePokerGameType gameType;
    int jokers = 0;
    std::span<const SPokerPayout> payouts; // from the lowest
    int helpPages = 1;
    const SBonusInfo* bonus = nullptr;

    int DeckSize() const { return kNumPlainCards + jokers; }
    // Rows count from 1; a hand that pays nothing has row 0.
    int PayRow(eHandKind hand) const;

    // "background.png" gives "tb_background.png".
    std::string File(std::string_view name) const;
    std::string CardFile(int card) const;
    std::string CardBackFile() const;
    PokerSoundFiles SoundFiles() const;
    // Pages count from 1.
    std::string HelpFile(int page) const;
};
