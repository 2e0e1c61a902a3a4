// The ways in which one scene can give way to the next.
#pragma once

namespace engine {

enum class Transition {
    Fade = 0, // through black
    FadeTilesToTopRight = 1,
    FadeTilesToBottomLeft = 2,
    FadeRowsUp = 3,
    FadeRowsDown = 4,
    ShrinkGrow = 5,
    FlipDiagonal = 6,
    FlipAboutVertical = 7,
    FlipAboutHorizontal = 8,
    ZoomFlipDiagonal = 9,
    ZoomFlipAboutVertical = 10,
    ZoomFlipAboutHorizontal = 11,
    MoveInFromLeft = 12,
    MoveInFromRight = 13,
    MoveInFromTop = 14,
    MoveInFromBottom = 15,
    SlideInFromLeft = 16,
    SlideInFromRight = 17,
    SlideInFromTop = 18,
    SlideInFromBottom = 19,
    TurnOffTiles = 20,
    SplitColumns = 21,
    SplitRows = 22,
    RadialCounterClockwise = 23,
    RadialClockwise = 24,
    WipeOutward = 25,
    WipeInward = 26,
    PageForward = 27,
    PageBackward = 28,
    SpinZoom = 29,
};

constexpr int kTransitionCount = 30;

class Renderer;
class Texture;

// Draws a transition at `progress`, from 0 to 1, between two pictures of the whole window.
void drawTransition(Renderer& renderer, Transition kind, float progress, Texture& outgoing, Texture& incoming);

} // namespace engine
