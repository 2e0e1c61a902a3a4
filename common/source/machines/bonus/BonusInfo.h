// The description of what every bonus game has: background, sounds, intro, prompt and outro. The screen is built and
// the art is baked from it. Positions are in the design space.
#pragma once

#include "framework/widgets/JovPlace.h"

#include <span>
#include <string_view>
#include <vector>

namespace engine {
class Scene;
}
struct SPickInfo;

struct SSpot {
    int x = 0;
    int y = 0;

    constexpr SSpot operator+(SSpot other) const { return {x + other.x, y + other.y}; }
};

constexpr SSpot kMidScreen = {512, 384};

constexpr SDesignRect BoxAround(SSpot centre, float width, float height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

constexpr SSpot CentreOf(const SDesignRect& box) {
    return {static_cast<int>(box.x + box.width / 2), static_cast<int>(box.y + box.height / 2)};
}

constexpr int kBonusZShade = 499;
constexpr int kBonusZBanner = 500;
constexpr int kBonusZTotals = 1000;

// A picture, or a sheet (".plist").
struct SBonusArt {
    const char* file = nullptr;
    SSpot at = kMidScreen;
    engine::Vec2 anchor = kCentre;
    float scale = 1;
    int z = kBonusZBanner;
    eFit fit = kFit_Content;
    bool common = false; // a picture of the machine's that is the same for every resolution
};

// The house's own art ("ui_...") lies in the app's folders, all else in the machine's.
constexpr bool IsHouseArt(std::string_view file) {
    return file.starts_with("ui_");
}

constexpr bool IsSheet(std::string_view file) {
    return file.ends_with(".plist");
}

constexpr const char* kGoldValueFont = "futura_gold_bold_96.fnt";
constexpr const char* kBlueValueFont = "futura_blue_bold_96.fnt";
constexpr const char* kCollectMarker = "ui_bonus_collect.png";

struct SBonusLabel {
    SSpot at = kMidScreen;
    float scale = 1;
    const char* font = kGoldValueFont;
    int z = 400;
    engine::Vec2 anchor = kCentre;
    eFit fit = kFit_Common;
};

enum class eLoopStart { kAfterIntro, kWithIntro, kAtOnce };

// A sound that a game lacks stays null.
struct SBonusSounds {
    const char* intro = nullptr;
    const char* loop = nullptr;
    const char* pick = nullptr;
    const char* collect = nullptr;
    const char* outro = nullptr;
    std::span<const char* const> others;
    eLoopStart loopStart = eLoopStart::kAfterIntro;

    std::vector<const char*> Files() const;
};

enum class eIntro {
    kSlide, // moves in from `from`, holds, fades out
    kFade,  // fades in, holds, fades out
    kStill, // is there at once, holds, fades out
    kPlain, // is there at once, and gone when `hold` has passed
    kSheet, // plays once, and stays until `hold` has passed since its start
};

// Without art, an intro is a wait of `hold` seconds.
struct SBonusIntro {
    eIntro kind = eIntro::kSlide;
    SBonusArt art;
    SSpot from = {512, -100};
    float fromScale = 1; // a picture that starts smaller grows while it enters
    float enter = 0.8f;
    float hold = 0.8f;
    float fade = 1;
    int shade = 0; // the opacity of a black veil beneath it
    int shadeZ = kBonusZShade;
    bool playFollowsAtOnce = true; // in the frame in which it goes, rather than in the next
    bool lingers = false;          // goes only with the first frame of play, which then never follows at once
};

struct SBonusOutro {
    SBonusArt art;
    int amountY = 412;
    int formulaY = 558;
    int shade = 128;
    int shadeZ = kBonusZShade;
    float seconds = 4;
    bool staysToTheEnd = false; // is still there during the fade back to the reels
    bool groupsDigits = true;   // in the large amount; the formula always does
};

// For the games that have no banners of their own.
constexpr SBonusArt kHousePrompt = {"ui_bonus_choose_prizes.png", {512, 200}};
constexpr SBonusOutro kHouseOutro = {
    .art = {"ui_bonus_congrats.png"}, .amountY = 492, .formulaY = 608, .shade = 0, .seconds = 5, .staysToTheEnd = true};

struct SBonusInfo {
    int gameScene = 0; // the screen to return to
    engine::Scene* (*scene)() = nullptr;
    const char* background = nullptr;
    std::span<const SBonusArt> scenery; // further pictures that stand from start to end
    bool needsArt = false;              // the screen cannot be built when a node made beforehand is missing
    bool bannersBeforehand = false;     // the prompt and the outro are among those nodes
    bool clampsFrameTime = false;       // a slow frame counts as a thirtieth of a second
    SBonusSounds sounds;
    SBonusIntro intro;
    SBonusArt prompt;
    SBonusOutro outro;
    const SPickInfo* picks = nullptr; // for a CPickBonus
};
