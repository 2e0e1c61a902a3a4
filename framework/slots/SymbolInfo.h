// What a reel symbol is called, and how it looks and sounds when it wins.
#pragma once

class CJovSpriteSheet;

constexpr int kSymbolTableSize = 32;

// What the reels do with a winning still picture. A sheet plays its own frames whatever the style.
enum eWinStyle {
    kWinFrames = 0,
    kWinBlink = 1,
    kWinFlicker = 2,
    kWinFade = 3,
    kWinSlowFade = 4,
    kWinPulse = 5,
    kWinTurn = 6,   // about the vertical axis
    kWinTumble = 7, // about the horizontal axis
    kWinTwirl = 8,  // turns and pulses
    kWinStill = 9,
    kWinThrob = 10, // looks like kWinPulse
};

// One row of a symbol table; row k is symbol k + 1 of the math model.
struct sSymbolInfo {
    const char* name = nullptr;
    const char* art = nullptr; // a still picture or a ".plist" sheet; none for a symbol that is on no reel
    eWinStyle winStyle = kWinFrames;
    float scale = 1;
    const char* sound = nullptr; // only where it is not the art's name with ".ogg" for its extension
    bool scaleByHeight = false;
    CJovSpriteSheet* sheet = nullptr; // filled in the game screen's own copy of the table
};
