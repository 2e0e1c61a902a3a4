// The description of a pick bonus: its rules, its items, what each item is made of and how it opens.
// The defaults are those of most games, so a description names only what sets its game apart.
#pragma once

#include "machines/bonus/BonusInfo.h"
#include "machines/bonus/BonusPlans.h"

#include <optional>
#include <string>

struct SPickItem {
    SSpot at;        // where its pictures stand
    SDesignRect box; // where boxes overlap, the first item not yet picked takes the touch
    float scale = 1;
    const char* name = "";         // stands for the "%s" in the file names of its layers
    std::optional<SSpot> valueAt;  // by default the centre of its box
    std::optional<SSpot> revealAt; // where its reveal plays, by default where it stands
    std::optional<SSpot> prizeAt;  // likewise for its prize
    bool mirrored = false;

    constexpr SSpot ValueAt() const { return valueAt.value_or(CentreOf(box)); }
    constexpr SSpot RevealAt() const { return revealAt.value_or(at); }
    constexpr SSpot PrizeAt() const { return prizeAt.value_or(at); }
};

// An item pinned by its centre, in the middle of a box that grows with it.
constexpr SPickItem ItemAround(SSpot centre, float width, float height, float scale = 1, const char* name = "") {
    return {.at = centre,
            .box = BoxAround(centre, width * scale, height * scale),
            .scale = scale,
            .name = name,
            .valueAt = centre};
}

// An item pinned by its top left corner, which is that of its box.
constexpr SPickItem ItemInBox(SDesignRect box, float scale = 1, const char* name = "") {
    return {.at = {static_cast<int>(box.x), static_cast<int>(box.y)}, .box = box, .scale = scale, .name = name};
}

// A plain number is multiplied by the item's scale; FixedScale(number) is the same on every item.
struct SItemScale {
    float factor;
    bool timesItem;

    constexpr SItemScale(float scale = 1, bool followsItem = true) : factor(scale), timesItem(followsItem) {}
    constexpr float On(const SPickItem& item) const { return timesItem ? factor * item.scale : factor; }
};

constexpr SItemScale FixedScale(float scale) {
    return {scale, false};
}

// When a layer of a picked item is hidden. The one that plays the reveal lasts at least until that is over.
enum class eLeaves { kWhenPicked, kWhenRevealed, kNever };

// One picture or sheet on every item.
struct SItemLayer {
    const char* file = nullptr;
    engine::Vec2 anchor = kCentre;
    SItemScale scale;
    int z = 300;
    eLeaves leaves = eLeaves::kWhenPicked;
    bool staysUnderOutro = false;
    eFit fit = kFit_Content;

    std::string FileOn(const SPickItem& item) const;
};

enum class eIdle { kStill, kLoop, kLoopOutOfStep };

// The glow's opacity goes from `from` to `to` and back, for as long as its item can be picked.
struct SGlowPulse {
    int from = 0;
    int to = 255;
    float seconds = 0.6f;           // each way
    bool startsWithBoard = false;   // rather than after the wait for choosing
    bool freezesAtEnd = false;      // rather than finishing its round when the picks are over
    bool restsDuringReveal = false; // no new round starts while a reveal is awaited
};

// What plays a reveal is the item's `reveal` layer, or its `body` when it has none.
enum class eReveal {
    kSheet,  // plays once; the value shows on its last frame
    kFade,   // fades out in `seconds`; the value shows `pause` later
    kTimer,  // a sheet plays; the value shows after `seconds`
    kAtOnce, // a sheet plays; the value shows in the next frame
};

struct SRevealInfo {
    eReveal kind = eReveal::kSheet;
    float seconds = 0;
    float pause = 0;
    bool overlaps = true;             // the next pick may be made while it runs
    bool collectSoundIfPaying = true; // a last pick that pays has the collect sound all the same
    bool showsUntilWaking = false;    // its first frame lies beneath the body until the wait for choosing is over
};

struct SValueLabels {
    const char* font = kGoldValueFont;
    SItemScale scale;
    std::optional<SItemScale> decoyScale; // by default as the values
    int z = 400;
    bool decoyHidesItem = false;
    bool logged = false;
};

struct SCollectMarker {
    const char* file = kCollectMarker;
    SItemScale scale;
    int z = 400;
    SSpot offset; // from where a value would show
};

// In seconds. A wait of 0 is left out altogether.
struct SPickWaits {
    float startRound = 0;
    float choose = 0.6f; // then the items start to move and can be picked
    float prompt = 0.6f; // after which the prompt comes back between picks
    float collect = 1.2f;
    float congrats = 0;
};

enum class ePromptStart { kAfterWait, kWithChoosing, kWithBoard, kWithIntro };

struct SPickInfo {
    SPickRules rules;
    std::span<const SPickItem> items;

    SItemLayer body; // the item as it waits
    eIdle idle = eIdle::kStill;
    SItemLayer glow;
    SGlowPulse pulse;
    SItemLayer reveal;       // hidden until the item is picked
    SItemLayer markerReveal; // plays in place of the reveal, or of the body, on the pick that finds the marker
    SItemLayer prize;        // hidden until the reveal is over, and there from then on
    SRevealInfo opening;

    SValueLabels values;
    SCollectMarker marker;
    std::optional<SBonusLabel> runningTotal;

    SPickWaits waits;
    ePromptStart promptStart = ePromptStart::kAfterWait;
    bool promptStays = false; // a pick does not hide it
    bool boardBeforeIntro = false;
    bool boardStaysUnderOutro = false;
    bool boardLeavesEarly = false; // with the last frame of play, rather than with the first of the outro
};
