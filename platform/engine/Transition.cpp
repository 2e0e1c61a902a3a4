/*
 * Draws one frame of a transition from its progress alone, keeping nothing between frames.
 * `drawTransition` picks a recipe from the table and calls its mechanism with a `Stage` that holds
 * the renderer and both pictures. The mechanism places quads in fractions of the window, and the
 * stage scales them to the window's size. Whatever lies underneath has to be drawn first, since
 * later quads cover earlier ones.
 */
#include "platform/engine/Transition.h"

#include "platform/engine/Director.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr Rect kWhole{0, 0, 1, 1};
constexpr Vec2 kCentre{0.5f, 0.5f};

// Draws parts of the two pictures. Everything is measured in fractions of the window, from its bottom left.
struct Stage {
    Renderer& renderer;
    Texture& outgoing;
    Texture& incoming;

    void draw(Texture& picture, const Corners& part, Corners place, float light = 1) const {
        const Size window = Director::shared().windowSize();
        Corners uv;
        for (size_t i = 0; i < 4; ++i) {
            place[i] = {place[i].x * window.width, place[i].y * window.height};
            // Texture rows count down from the top while `part` counts up from the bottom, so a
            // height of 0.25 is sampled at 0.75.
            uv[i] = {part[i].x, 1 - part[i].y};
        }
        // Clamping comes before the conversion because a float outside the byte's range has no
        // defined result; a light of 0.5 becomes 127.
        const auto level = uint8_t(255 * std::clamp(light, 0.0f, 1.0f));
        renderer.drawQuad(picture, place, uv, {{level, level, level}});
    }

    // The part is both source and place, so an unshifted piece lies exactly where it belongs in
    // the whole picture: a smaller part crops and does not squeeze.
    void draw(Texture& picture, const Rect& part = kWhole, Vec2 shift = {}) const {
        draw(picture, cornersOf(part), cornersOf({part.x + shift.x, part.y + shift.y, part.width, part.height}));
    }
};

Rect around(Vec2 centre, float width, float height) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

// Eases in and out: 0 and 1 map to themselves with no speed at either end, and 0.25 gives 0.156.
float smooth(float t) {
    return t * t * (3 - 2 * t);
}

// One row of the table below. A mechanism reads just the fields that it needs, so the others can
// keep their defaults.
struct Recipe {
    void (*mechanism)(const Stage&, const Recipe&, float t);

    // Where the motion goes, or the axis of a flip.
    Vec2 direction;
    // Read by `flip`: the card is at half its size when it stands edge on.
    bool zooms = false;
    // Read by `move`: the outgoing picture travels too, instead of lying still to be covered.
    bool pushes = false;

    // Plays the mechanism backward, with the pictures exchanged.
    bool backward = false;
};

// Light falls from 1 to 0 at the middle and rises again, so the pictures are exchanged while the
// window is black. At 0.25 the outgoing one has half its light.
void fade(const Stage& stage, const Recipe&, float t) {
    stage.draw(t < 0.5f ? stage.outgoing : stage.incoming, cornersOf(kWhole), cornersOf(kWhole), std::abs(2 * t - 1));
}

// Visits a grid that fills the window, from the bottom left and row by row. Callers rely on that
// order for the index and for what overlaps what.
template <class Visit>
void forEachTile(int columns, int rows, Visit visit) {
    const Size size{1.0f / float(columns), 1.0f / float(rows)};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            visit(Rect{float(column) * size.width, float(row) * size.height, size.width, size.height},
                  row * columns + column);
    }
}

// Tiles, or whole rows, shrink away behind a front that crosses the window.
void fadeTiles(const Stage& stage, const Recipe& recipe, float t) {
    constexpr float kFrontDepth = 0.3f;
    const bool rows = recipe.direction.x == 0;
    stage.draw(stage.incoming);
    forEachTile(rows ? 1 : 16, 12, [&](const Rect& tile, int) {
        const Vec2 offset = tile.centre() - kCentre;
        // Where the tile lies on the way, from 0 at the start to 1 at the far end. A diagonal adds
        // two offsets and is therefore halved.
        const float along = 0.5f + (offset.x * recipe.direction.x + offset.y * recipe.direction.y) / (rows ? 1 : 2);
        // The front travels its own depth beyond the window, so every tile is whole at 0 and gone
        // at 1. A tile halfway along, at t = 0.5, gives (0.5 - 0.65) / 0.3 + 1 = 0.5.
        const float left = std::clamp((along - t * (1 + kFrontDepth)) / kFrontDepth + 1, 0.0f, 1.0f);
        stage.draw(stage.outgoing, around(tile.centre(), tile.width * (rows ? 1 : left), tile.height * left));
    });
}

void turnOffTiles(const Stage& stage, const Recipe&, float t) {
    stage.draw(stage.incoming);
    forEachTile(16, 12, [&](const Rect& tile, int index) {
        // Hashing the index gives a tile the same threshold in each frame, so once off it stays
        // off. Without the 1 added, tile 0 would hash to 0 and vanish at once. The unsigned
        // products are meant to wrap.
        uint32_t noise = uint32_t(index + 1) * 0x9E3779B1u;
        noise = (noise ^ noise >> 15) * 0x85EBCA6Bu;
        if (float(noise >> 16) / 65536 >= t)
            stage.draw(stage.outgoing, tile);
    });
}

void shrinkGrow(const Stage& stage, const Recipe&, float t) {
    const float grown = smooth(t);
    const float shrunk = 1 - grown;
    // The outgoing picture keeps to the left edge and the incoming one to the right, both centred
    // in height. Their widths add up to 1, so they touch without overlapping; at t = 0.5 each is
    // half size.
    stage.draw(stage.outgoing, cornersOf(kWhole), cornersOf({0, grown / 2, shrunk, shrunk}));
    stage.draw(stage.incoming, cornersOf(kWhole), cornersOf({shrunk, shrunk / 2, grown, grown}));
}

// A card with a picture on each face turns over, in perspective.
void flip(const Stage& stage, const Recipe& recipe, float t) {
    constexpr float kEyeDistance = 2;
    // The angle runs from 0 to a quarter turn, then from minus a quarter turn back to 0. The
    // second face thus arrives the right way round instead of mirrored.
    const float angle = (t < 0.5f ? t : t - 1) * kPi;
    const float zoom = recipe.zooms ? mix(0.5f, 1.0f, std::abs(2 * t - 1)) : 1;
    // A unit vector at right angles to the axis: an upright axis {0, 1} gives {1, 0}. The division
    // matters for the diagonals, whose length is not 1.
    const Vec2 across =
        Vec2{recipe.direction.y, -recipe.direction.x} * (1 / std::hypot(recipe.direction.x, recipe.direction.y));
    // In tiles, because a single quad's texture would not follow the perspective.
    forEachTile(8, 8, [&](const Rect& tile, int) {
        Corners place = cornersOf(tile);
        for (Vec2& corner : place) {
            const Vec2 offset = corner - kCentre;
            const float distance = offset.x * across.x + offset.y * across.y;
            const Vec2 turned = offset + across * (distance * (std::cos(angle) - 1));
            // Perspective: the side turning away shrinks and the other grows. At 30 degrees a
            // point 0.5 from the axis is scaled by 2 / 2.25 = 0.89. No point is farther than 0.71
            // from the axis, so the divisor stays positive.
            corner = kCentre + turned * (zoom * kEyeDistance / (kEyeDistance + distance * std::sin(angle)));
        }
        stage.draw(t < 0.5f ? stage.outgoing : stage.incoming, cornersOf(tile), place,
                   mix(0.5f, 1.0f, std::cos(angle)));
    });
}

void move(const Stage& stage, const Recipe& recipe, float t) {
    const Vec2 travelled = recipe.direction * smooth(t);
    stage.draw(stage.outgoing, kWhole, recipe.pushes ? travelled : Vec2{});
    // Starts one whole window back and arrives at no shift at all. It is drawn second because it
    // must cover an outgoing picture that lies still.
    stage.draw(stage.incoming, kWhole, travelled - recipe.direction);
}

// Three strips leave, by turns one way and the other.
void split(const Stage& stage, const Recipe& recipe, float t) {
    const bool columns = recipe.direction.x == 0;
    stage.draw(stage.incoming);
    forEachTile(columns ? 3 : 1, columns ? 1 : 3, [&](const Rect& strip, int index) {
        // The middle strip goes against `direction` and the outer two along it. At the end each
        // has moved a full window and is out of sight.
        stage.draw(stage.outgoing, strip, recipe.direction * (index % 2 ? -smooth(t) : smooth(t)));
    });
}

// A hand sweeps round from twelve o'clock, setting off to the side of `direction`.
void radial(const Stage& stage, const Recipe& recipe, float t) {
    // A wedge spans at most an eighth of a turn, so its straight outer edge stays at least 0.92
    // from the centre. The window's corners are 0.71 away and so remain covered; with fewer wedges
    // the edge could cut them off.
    constexpr int kWedges = 8;
    const auto rim = [&](float turn) {
        return kCentre + Vec2{recipe.direction.x * std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)};
    };
    stage.draw(stage.outgoing);
    for (int i = 0; i < kWedges; ++i) {
        // Repeating the centre collapses the quad into a triangle, and neighbours share a rim
        // point, so no gap opens between them.
        const Corners wedge{kCentre, rim(t * float(i) / kWedges), rim(t * float(i + 1) / kWedges), kCentre};
        stage.draw(stage.incoming, wedge, wedge);
    }
}

void wipe(const Stage& stage, const Recipe&, float t) {
    stage.draw(stage.outgoing);
    // The window onto the incoming picture grows from the middle, while the picture itself keeps
    // its size.
    stage.draw(stage.incoming, around(kCentre, t, t));
}

// The page rolls up over a cylinder that travels from the right edge to the left.
void page(const Stage& stage, const Recipe&, float t) {
    constexpr float kRadius = 0.09f;
    // Ends one radius beyond the left edge, since the cylinder reaches that far to the right of
    // the fold; at t = 1 nothing of the page is left in view.
    const float fold = mix(1.0f, -kRadius, t);
    const auto turnAt = [&](float x) { return std::clamp((x - fold) / kRadius, 0.0f, kPi); };
    const auto rolled = [&](Vec2 point) {
        const float turn = turnAt(point.x);
        // Flat up to the fold, then round the cylinder, then back to the left above the page. With
        // the fold at 0.5, a point 0.1 beyond the half circumference lands at 0.4.
        const float x =
            std::min(point.x, fold) + kRadius * std::sin(turn) - std::max(0.0f, point.x - fold - kPi * kRadius);
        return Vec2{x, kCentre.y + (point.y - kCentre.y) * (1 + kRadius * (1 - std::cos(turn)) / 2)};
    };
    stage.draw(stage.incoming);
    // Strips go from left to right so that the part already folded over is drawn on top of the
    // flat page.
    forEachTile(96, 1, [&](const Rect& strip, int) {
        Corners place = cornersOf(strip);
        std::ranges::transform(place, place.begin(), rolled);
        const float turn = turnAt(strip.centre().x);
        stage.draw(stage.outgoing, cornersOf(strip), place, 1 - 0.35f * std::sin(turn) - 0.3f * turn / kPi);
    });
}

void spinZoom(const Stage& stage, const Recipe&, float t) {
    const Size window = Director::shared().windowSize();
    const float aspect = window.width / window.height;
    const float scale = std::abs(2 * t - 1);
    // Four full turns in all, two on each side of the exchange, so the picture is upright at both
    // ends and has no size in the middle.
    const float cosine = scale * std::cos(8 * kPi * t);
    const float sine = scale * std::sin(8 * kPi * t);
    // Fractions of the width and of the height differ in length, so the turn is corrected by the
    // aspect, or the picture would shear. In a window 3 by 2, half the height is a third of the
    // width.
    const Transform spin{cosine, -sine * aspect, sine / aspect, cosine, kCentre.x, kCentre.y};
    Corners place = cornersOf(around({}, 1, 1));
    std::ranges::transform(place, place.begin(), spin);
    stage.draw(t < 0.5f ? stage.outgoing : stage.incoming, cornersOf(kWhole), place);
}

constexpr Vec2 kRight{1, 0}, kLeft{-1, 0}, kUp{0, 1}, kDown{0, -1}, kUpRight{1, 1}, kDownLeft{-1, -1};

// In the order of `Transition`.
constexpr Recipe kRecipes[kTransitionCount] = {
    {.mechanism = fade},
    {.mechanism = fadeTiles, .direction = kUpRight},
    {.mechanism = fadeTiles, .direction = kDownLeft},
    {.mechanism = fadeTiles, .direction = kUp},
    {.mechanism = fadeTiles, .direction = kDown},
    {.mechanism = shrinkGrow},
    {.mechanism = flip, .direction = kUpRight},
    {.mechanism = flip, .direction = kUp},
    {.mechanism = flip, .direction = kRight},
    {.mechanism = flip, .direction = kUpRight, .zooms = true},
    {.mechanism = flip, .direction = kUp, .zooms = true},
    {.mechanism = flip, .direction = kRight, .zooms = true},
    {.mechanism = move, .direction = kRight},
    {.mechanism = move, .direction = kLeft},
    {.mechanism = move, .direction = kDown},
    {.mechanism = move, .direction = kUp},
    {.mechanism = move, .direction = kRight, .pushes = true},
    {.mechanism = move, .direction = kLeft, .pushes = true},
    {.mechanism = move, .direction = kDown, .pushes = true},
    {.mechanism = move, .direction = kUp, .pushes = true},
    {.mechanism = turnOffTiles},
    {.mechanism = split, .direction = kUp},
    {.mechanism = split, .direction = kRight},
    {.mechanism = radial, .direction = kLeft},
    {.mechanism = radial, .direction = kRight},
    {.mechanism = wipe},
    {.mechanism = wipe, .backward = true},
    {.mechanism = page},
    {.mechanism = page, .backward = true},
    {.mechanism = spinZoom},
};

} // namespace

void drawTransition(Renderer& renderer, Transition kind, float progress, Texture& outgoing, Texture& incoming) {
    // The value is used directly as an index, so the table must follow the order of the enum and
    // have a row for each value.
    const Recipe& recipe = kRecipes[int(kind)];
    // At progress 0.25 an inward wipe is drawn as an outward one at 0.75, with the outgoing
    // picture in the shrinking middle.
    if (recipe.backward)
        recipe.mechanism({renderer, incoming, outgoing}, recipe, 1 - progress);
    else
        recipe.mechanism({renderer, outgoing, incoming}, recipe, progress);
}

} // namespace engine
