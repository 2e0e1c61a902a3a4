/*
 * Swaps scenes through the director and remembers how, for the way back. The random, the reverse
 * and the typed forms all end in the DoTransition that takes an int, which records kind and
 * duration. ReplaceScene and FadeToScene go past it, so a cut or fade in between leaves the
 * remembered way back as it was.
 */
#include "shell/Transitions.h"

#include "framework/core/JovRandom.h"
#include "platform/engine/Director.h"

#include <algorithm>
#include <utility>

using engine::Transition;
using enum engine::Transition;

namespace {

// Every other kind is its own reverse.
constexpr std::pair<Transition, Transition> kOpposites[] = {
    {FadeTilesToTopRight, FadeTilesToBottomLeft},
    {FadeRowsUp, FadeRowsDown},
    {MoveInFromLeft, MoveInFromRight},
    {MoveInFromTop, MoveInFromBottom},
    {SlideInFromLeft, SlideInFromRight},
    {SlideInFromTop, SlideInFromBottom},
    {RadialCounterClockwise, RadialClockwise},
    {WipeOutward, WipeInward},
    {PageForward, PageBackward},
};

constexpr Transition kSideways[] = {
    ShrinkGrow,     FlipDiagonal,    FlipAboutVertical, ZoomFlipDiagonal, ZoomFlipAboutVertical,
    MoveInFromLeft, MoveInFromRight, SlideInFromLeft,   SlideInFromRight,
};

bool IsTransition(int kind) {
    return kind >= 0 && kind < engine::kTransitionCount;
}

Transition ReverseOf(Transition kind) {
    // Works from either side of a pair: FadeRowsUp gives FadeRowsDown and the other way round.
    // Fade is in no pair and gives itself.
    for (const auto& [one, other] : kOpposites) {
        if (kind == one || kind == other)
            return kind == one ? other : one;
    }
    return kind;
}

} // namespace

void DoTransition(engine::Scene* scene, int kind, float duration) {
    g_nLastTransitionType = kind;
    g_fLastTransitionDuration = duration;
    if (IsTransition(kind))
        engine::Director::shared().replaceScene(scene, static_cast<Transition>(kind), duration);
}

void DoTransition(engine::Scene* scene, Transition kind, float duration) {
    DoTransition(scene, static_cast<int>(kind), duration);
}

void DoRandomTransition(engine::Scene* scene, float duration, bool avoidSideways) {
    const auto kind = static_cast<Transition>(JovRandomInt(engine::kTransitionCount));
    // A sideways kind becomes a Fade instead of being drawn again, so Fade takes over the share of
    // all nine.
    DoTransition(scene, avoidSideways && std::ranges::count(kSideways, kind) > 0 ? Fade : kind, duration);
}

void DoReverseTransition(engine::Scene* scene) {
    const int last = g_nLastTransitionType;
    // The reverse is remembered in its turn, so a second call goes the first way again:
    // MoveInFromLeft, MoveInFromRight, MoveInFromLeft.
    DoTransition(scene, IsTransition(last) ? ReverseOf(static_cast<Transition>(last)) : Fade,
                 g_fLastTransitionDuration);
}

bool ReplaceScene(engine::Scene* scene) {
    return engine::Director::shared().replaceScene(scene);
}

bool FadeToScene(engine::Scene* scene, float duration) {
    return engine::Director::shared().replaceScene(scene, Fade, duration);
}
