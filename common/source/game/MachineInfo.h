// The description of a slot machine: all that its game and help screens need, and what its art is baked from.
// The defaults are those of most machines, so a description names only what sets its machine apart.
#pragma once

#include "framework/slots/SymbolInfo.h"
#include "state/GameScene.h"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace engine {
class Scene;
}
class CJovMathModel;
struct SBonusInfo;

constexpr int kSlotReels = 5;
constexpr int kSlotRows = 3;

struct SReelLayout {
    int x = 144; // the centre of the first reel's top cell
    int y = 174;
    int cellWidth = 184;
    int cellHeight = 170;
    int speed = -80;       // pixels in a thirtieth of a second; negative runs downward
    float spinTime = 1.1f; // of the first reel
    float stagger = 0.23f; // what each further reel adds
};

// The files "<stem>_01.ogg" and onward, played in turn.
struct SSoundSeries {
    const char* stem = nullptr; // by default "<code>_reel_spin" or "<code>_respin"
    int count = 10;
    bool shared = false; // in the app's "reels" folder rather than among the machine's sounds
};

// The second reel of a pick-the-wild machine. Its files are "<code>_wild_reel_...".
struct SWildReelInfo {
    const char* top = nullptr; // what the sheets of the two choices are named after; none without a wild reel
    const char* bottom = nullptr;
    int x = 330; // the centre of the reel
    int y = 344;
};

struct SMachineHelp {
    const char* pageType = "png";
    int ownPages = 1; // "<code>_helpscreen_3" and onward
    float symbolScale = 1;
    const char* caption = nullptr;
};

struct SMachineInfo {
    const char* code = nullptr;         // as in the catalogue; in lower case it begins the name of every file
    eGameScene gameScene = kScene_None; // the ids of the bonus and help screens follow it
    CJovMathModel* const* model = nullptr;
    int maxLines = 50;
    const char* backgroundType = "png";
    bool midground = false;
    SReelLayout reels;
    float minWinTime = 3; // seconds for which a winning still picture is shown off
    SSoundSeries spinSounds;
    SSoundSeries respinSounds;
    bool winBoxesUnderSymbols = true;
    std::span<const sSymbolInfo> symbols;
    SWildReelInfo wildReel;
    SMachineHelp help;
    const SBonusInfo* bonus = nullptr;              // none on a machine without a bonus game
    engine::Scene* (*placeholderBonus)() = nullptr; // its bonus screen then, unless that is blank

    eGameScene BonusScene() const { return BonusSceneOf(gameScene); }
    eGameScene HelpScene() const { return HelpSceneOf(gameScene); }
    bool HasWildReel() const { return wildReel.top != nullptr; }

    // File names, without their folders. File("logo.png") of the machine TZ is "tz_logo.png".
    std::string File(const std::string& rest) const;
    std::string BackgroundFile() const;
    std::string MidgroundFile() const { return File("reels_midground.png"); }
    std::string ForegroundFile() const { return File("reels_foreground.png"); }
    std::vector<std::string> SpinSoundFiles() const;
    std::vector<std::string> RespinSoundFiles() const;
    std::vector<std::string> OwnHelpFiles() const;
    std::string WildReelStillFile() const { return File("wild_reel_still.png"); }
    // The loop while the player chooses, then the top choice's intro and loop, then the bottom choice's.
    std::array<std::string, 5> WildReelSheetFiles() const;
    std::array<std::string, 2> WildPickSoundFiles() const;
};

// Empty for a symbol without art.
std::string SymbolSoundFile(const sSymbolInfo& symbol);
