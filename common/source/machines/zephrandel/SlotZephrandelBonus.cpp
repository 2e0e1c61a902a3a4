// A dance floor of five by five tiles with a symbol under each. The first symbol to be found three times wins.
#include "framework/core/JovRandom.h"
#include "framework/core/JovString.h"
#include "machines/zephrandel/SlotZephrandel.h"

#include <numeric>

namespace {

struct SPrizeArt {
    const char* symbol;
    const char* mark;
};

// The row is the runner's number, which also selects the prize value and the line of marks on the
// board. Reordering the rows therefore changes which symbol stands for which prize.
constexpr SPrizeArt kPrizeArt[] = {
    {.symbol = "zp_sym_2_mushroom.png", .mark = "zp_bonus_icon_mushroom.png"},
    {.symbol = "zp_sym_5_rollerskate.png", .mark = "zp_bonus_icon_rollerskate.png"},
    {.symbol = "zp_sym_3_peace.png", .mark = "zp_bonus_icon_peace.png"},
    {.symbol = "zp_sym_4_flower.png", .mark = "zp_bonus_icon_flower.png"},
};

constexpr int kSide = 5;
constexpr int kTiles = kSide * kSide;
constexpr int kTileSize = 128;
// One colour for each five tiles, so the list has to keep as many entries as a side has tiles.
constexpr const char* kTileColors[kSide] = {"blue", "gold", "green", "magenta", "red"};

constexpr int kZText = 10;
constexpr int kZTile = 200;
constexpr int kZGlow = 202;
constexpr int kZSymbol = 400;
// Later finds go below this, and still lie over the symbols at 400.
constexpr int kZFirstMark = 520;
// Just under the banner, so the shade darkens tiles, symbols and marks but leaves the banner
// bright.
constexpr int kZShade = 899;
constexpr int kZBanner = 900;

constexpr int kShade = 160;
constexpr SRaceInfo kRace = {.items = kTiles};

// Tiles count along the rows: tile 7 is column 2 of row 1, at {691, 301}.
constexpr SSpot TileSpot(int tile) {
    return {435 + kTileSize * (tile % kSide), 173 + kTileSize * (tile / kSide)};
}

constexpr SSpot ValueSpot(int prize) {
    return {280, 430 + 90 * prize};
}

// Top left corner of a mark. Mark 1 of prize 2 stands at {59, 563}.
constexpr SSpot MarkSpot(int prize, int mark) {
    return {9 + 50 * mark, 379 + 92 * prize};
}

} // namespace

constexpr SBonusInfo g_sZP_Bonus = {
    .gameScene = kScene_ZephrandelGame,
    .scene = CSlotZephrandelBonus::scene,
    .background = "zp_bonus_background.png",
    .sounds = {.intro = "zp_bonus_intro.ogg",
               .loop = "zp_bonus_loop.ogg",
               .pick = "zp_bonus_pick.ogg",
               .collect = "zp_bonus_collect.ogg",
               .outro = "zp_bonus_outro.ogg",
               .loopStart = eLoopStart::kAtOnce},
    .intro = {.kind = eIntro::kFade,
              .art = {.file = "zp_bonus_intro.png", .at = {512, 0}, .anchor = kTopCentre, .z = kZBanner},
              .enter = 1,
              .shade = kShade,
              .shadeZ = kZShade,
              .lingers = true},
    .prompt = {.file = "zp_bonus_pick.png", .at = {435, 0}, .anchor = kTopLeft, .z = kZText},
    .outro = {.art = {.file = "zp_bonus_outro.png", .z = kZBanner},
              .amountY = 472,
              .formulaY = 614,
              .shade = kShade,
              .shadeZ = kZShade},
};

// Lives here because kRace is hidden in this file's namespace.
CSlotZephrandelBonus::CSlotZephrandelBonus() : CRaceBonus(g_sZP_Bonus, kRace) {}

// As wide as the distance between tiles, so the boxes cover the floor without gaps or overlaps.
SDesignRect CSlotZephrandelBonus::BoxOf(int item) const {
    return BoxAround(TileSpot(item), kTileSize, kTileSize);
}

// Takes the number of runners from the art table, so each runner has a symbol and a mark.
SRacePlan CSlotZephrandelBonus::PlanRace(int award) {
    return PlanLadderRace(award, std::ssize(kPrizeArt));
}

// Lays out the prize values and the floor while the intro begins. The race must be planned by now,
// since the values are read from Plan().
void CSlotZephrandelBonus::BeginIntro() {
    CBonusScreen::BeginIntro();
    for (int prize = 0; prize < std::ssize(kPrizeArt); ++prize)
        AddLabel({.at = ValueSpot(prize), .font = "hatten_white_42.fnt", .z = kZText},
                 std::to_string(Plan().prizes[prize]));

    // A shuffled list of 0 to 24 spreads the colours evenly: dividing by 5 gives each colour
    // exactly five tiles. An entry of 13 gives 2, which is green.
    std::array<int, kTiles> order;
    std::iota(order.begin(), order.end(), 0);
    JovShuffleArray(kTiles, order.data());
    for (int tile = 0; tile < kTiles; ++tile) {
        const char* color = kTileColors[order[tile] / kSide];
        const std::string face = JovFormat("zp_bonus_tile_%s.png", color);
        const std::string glow = JovFormat("zp_bonus_tile_%s_glow.png", color);
        // Added in tile order, so the position in m_tiles is the tile's number. Both file names
        // live until the end of the pass, as the c_str() pointers need.
        m_tiles.push_back({.face = AddArt({.file = face.c_str(), .at = TileSpot(tile), .z = kZTile}),
                           .glow = Keep(AddArt({.file = glow.c_str(), .at = TileSpot(tile), .z = kZGlow}))});
    }
}

void CSlotZephrandelBonus::StartItems() {
    for (STile& tile : m_tiles)
        tile.glow.Blink();
}

// Starts a glow's blink again once it has run out, which keeps the floor blinking. Uncovered tiles
// have a hidden glow and are passed over.
void CSlotZephrandelBonus::UpdateBoard() {
    for (STile& tile : m_tiles) {
        if (tile.glow.IsVisible() && tile.glow.IsActionDone())
            tile.glow.Blink();
    }
}

// Stops the blink before hiding the glow, so no running action can bring it back. The face goes
// too, and the runner's symbol takes the tile's place.
CBonusNode CSlotZephrandelBonus::Uncover(const SPick& pick) {
    STile& tile = m_tiles[pick.item];
    tile.glow.StopAction();
    tile.glow.Hide();
    tile.face.Hide();
    return AddArt({.file = kPrizeArt[pick.runner].symbol, .at = TileSpot(pick.item), .scale = 0.75f, .z = kZSymbol});
}

// Each later pick gets a lower z, so where marks overlap the earlier one stays on top: order 3
// gives 517. With 25 tiles the z cannot sink to the symbols.
void CSlotZephrandelBonus::ShowMark(SPick& pick, int mark) {
    AddArt({.file = kPrizeArt[pick.runner].mark,
            .at = MarkSpot(pick.runner, mark),
            .anchor = kTopLeft,
            .z = kZFirstMark - pick.order});
}
