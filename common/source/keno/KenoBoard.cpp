/*
 * Draws the grid of spots, finds the spot under a touch and lights the result of a draw. Spots are
 * counted from 0 in the code and from 1 on the tiles. PlaceOf and SpotAt are each other's inverse
 * and share the same measures, so a change to the layout must suit both. Build makes the sprites
 * and textures once, and Show then only swaps textures and colours on them. Glows are separate
 * nodes that last from LightResult to RemoveGlows.
 */
#include "keno/KenoBoard.h"

#include "shell/Sheets.h"
#include "shell/TextColours.h"
#include "state/Animation.h"
#include "state/AssetPaths.h"

#include <algorithm>

namespace {

enum eBoardZOrder { kZSpot = 100, kZGlow = 105 };

constexpr int kColumns = 10;
constexpr int kRowsInBlock = 4;
constexpr int kSpotsInBlock = kColumns * kRowsInBlock;
constexpr int kBoardLeft = 13;
constexpr int kBlockTops[] = {72, 414};
constexpr int kSpotWidth = 59;
constexpr int kSpotHeight = 51;
constexpr int kGlowMargin = 10;
constexpr engine::Vec2 kNumberOnSpot = {28, 26};

struct SSpotLook {
    const char* tile;
    engine::Color number;
};

// A pick adds 2 to the index and a drawn ball 1.
constexpr SSpotLook kLooks[] = {
    {"dq_numberon.png", engine::kWhite},
    {"dq_numbermiss.png", engine::kWhite},
    {"dq_numberpick.png", kTextRed},
    {"dq_numberhit.png", kTextYellow},
};

// Spot 57 is in column 7 of the lower block's second row: x is 13 + 59 * 7 = 426 and y is 414 + 51
// * 1 = 465. A glow's margin of 10 moves that to 416 and 455, so that it reaches out beyond the
// tile.
SPlace PlaceOf(int spot, int z, int margin = 0) {
    return {.x = kBoardLeft + kSpotWidth * (spot % kColumns) - margin,
            .y = kBlockTops[spot / kSpotsInBlock] + kSpotHeight * (spot / kColumns % kRowsInBlock) - margin,
            .anchor = kTopLeft,
            .z = z};
}

} // namespace

std::optional<int> CKenoBoard::SpotAt(STouchPoint point) {
    for (int block = 0; block < std::ssize(kBlockTops); ++block) {
        const int top = kBlockTops[block];
        if (!point.IsIn({kBoardLeft, static_cast<float>(top), kColumns * kSpotWidth, kRowsInBlock * kSpotHeight}))
            continue;
        // The far edges count as inside, and the cells' sizes are rounded.
        const int column = std::min(point.Column(kBoardLeft, kSpotWidth), kColumns - 1);
        // Without these limits a touch on the right edge could give column 10, which is the first
        // spot of the next row, and one on the lower block's bottom edge could give an index of 80
        // or more, past the end of the sets.
        const int row = std::min(point.Row(top, kSpotHeight), kRowsInBlock - 1);
        return block * kSpotsInBlock + row * kColumns + column;
    }
    return std::nullopt;
}

bool CKenoBoard::Build(engine::Node& screen) {
    m_screen = &screen;
    for (const SSpotLook& look : kLooks)
        if (!m_tiles.emplace_back(engine::Texture::load(GameImage(look.tile))))
            return false;

    for (int spot = 0; spot < kNumSpots; ++spot) {
        auto& [tile, number] = m_spots[spot];
        tile = AddSprite(&screen, GameImage(kLooks[0].tile), PlaceOf(spot, kZSpot));
        number = engine::Label::create(std::to_string(spot + 1), AppFont("hatten_40_white_stroke_black.fnt"));
        if (!tile || !number)
            return false;
        number->setPosition(kNumberOnSpot);
        tile->addChild(number);
    }
    return true;
}

void CKenoBoard::Show(const KenoSpots& picked, const KenoSpots& drawn) {
    for (int spot = 0; spot < kNumSpots; ++spot) {
        const int look = 2 * picked[spot] + drawn[spot];
        m_spots[spot].tile->setTexture(m_tiles[look]);
        m_spots[spot].number->setColor(kLooks[look].number);
    }
}

void CKenoBoard::LightResult(const KenoSpots& hits, int lastSpot) {
    for (int spot = 0; spot < kNumSpots; ++spot)
        if ((hits[spot] || spot == lastSpot) && !AddGlow(hits[spot] ? "dq_redglow.plist" : "dq_purpleglow.plist", spot))
            return;
}

bool CKenoBoard::AddGlow(const char* sheet, int spot) {
    CJovSpriteSheet* glow = AddNode(m_screen, CreateAnimation(sheet, false), PlaceOf(spot, kZGlow, kGlowMargin));
    if (!glow)
        return false;
    ShowAndPlay(glow, kJovAnim_Loop);
    m_glows.push_back(glow);
    return true;
}

void CKenoBoard::RemoveGlows() {
    // The list does not own the glows, so it is emptied as soon as they leave the screen; the next
    // result starts with none.
    for (engine::Node* glow : m_glows)
        glow->removeFromParent();
    m_glows.clear();
}
