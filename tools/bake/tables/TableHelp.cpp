/*
 * Paints the help pages of poker and keno. Each page starts from the theme's background, lays one
 * or two titled panels on it and fills them with example hands, pays or prose. Positions are
 * pixels on a canvas 1024 wide. Pays, deck size and the last-ball multiplier come from the games'
 * own data, but the other wording and the example hands are written by hand and must be kept in
 * step with the rules.
 */
#include "tools/bake/tables/TableHelp.h"

#include "game/help/PayTableLayout.h"
#include "keno/KenoRules.h"
#include "poker/PokerInfo.h"
#include "tools/bake/paint/Casino.h"
#include "tools/bake/paint/House.h"
#include "tools/bake/scenery/Scenery.h"

namespace bake {
namespace {

// In the order of eHandKind. The cards in brackets play no part in the hand.
constexpr const char* kExamples[] = {
    "",
    "JS JH (4C (8D (2S",
    "9C 9H 4S 4D (KC",
    "QS QH QC (5D (2C",
    "5D 6S 7H 8C 9H",
    "2H 5H 9H JH KH",
    "KS KH KC 3D 3S",
    "8S 8H 8C 8D (3S",
    "4C 5C 6C 7C 8C",
    "10D JD joker KD AD",
    "AS AH AC AD joker",
    "10S JS QS KS AS",
};

// The place is painted from the theme's own seed, so the pages of one theme stand before the same
// scene.
CCanvas Page(const STheme& theme) {
    CCanvas canvas(1024, kHelpPageHeight);
    PaintPlace(canvas, theme.place, theme.seed);
    return canvas;
}

void DrawLeaf(CCanvas& canvas, SRect box, std::string_view heading, const STheme& theme) {
    // Drawn first and 3 pixels lower, so that only its edge shows as a shadow below the panel.
    canvas.Soft(RoundRect(box.Moved(0, 3), 18), kBlack.Alpha(0.6), 6);
    DrawPanel(canvas, box, {.color = theme.color.Darker(0.45), .rim = theme.metal, .radius = 18});
    DrawTitle(canvas, heading, {box.x + 16, box.y + 12, box.w - 32, 46}, {.face = eFace::kHeavy, .size = 36});
}

void DrawProse(CCanvas& canvas, std::string_view text, SRect box, eAlign align = eAlign::kCentre) {
    DrawText(canvas, text, box, {.face = eFace::kPlainBold, .size = 24, .shadow = 1.5, .align = align, .wrap = true});
}

// Side by side, as tall as the box and centred in it.
void DrawHand(CCanvas& canvas, std::string_view cards, SRect box) {
    const std::vector<std::string> hand = Words(std::string(cards));
    // Cards stand 8% of their width apart, or closer if the box is too narrow, and may then
    // overlap. In a box of 455 by 196, three cards are 141 wide and 152 from left edge to left
    // edge.
    const double width = box.h * 0.72, pitch = std::min(width * 1.08, (box.w - width) / (hand.size() - 1));
    SRect place = {box.Centre().x - (width + pitch * (hand.size() - 1)) / 2, box.y, width, box.h};
    for (const std::string& card : hand) {
        const bool idle = card.starts_with('(');
        canvas.Soft(RoundRect(place, width * 0.07), kBlack.Alpha(0.5), width * 0.03);
        // `idle` counts as 1 or 0 here, so it drops the bracket when there is one and otherwise
        // keeps the whole name.
        DrawCard(canvas, place, card.substr(idle));
        // The shade goes over the finished card, so idle cards stay readable but step back.
        if (idle)
            canvas.Fill(RoundRect(place, width * 0.07), kBlack.Alpha(0.55));
        place.x += pitch;
    }
}

void DrawPokerPays(CCanvas& canvas, SRect box, std::span<const SPokerPayout> payouts) {
    // The rows share the box's height equally, so a longer pay table gets thinner rows and smaller
    // cards.
    SRect line = {box.x, box.y, box.w, box.h / payouts.size()};
    for (auto row = payouts.rbegin(); row != payouts.rend(); ++row, line.y += line.h) {
        canvas.Fill(RoundRect(line.Inset(0, 1), 8), kBlack.Alpha(0.3));
        DrawText(canvas, row->name, line.Part(0.025, 0, 0.38, 1), {.size = 21, .shadow = 1.5, .align = eAlign::kLeft});
        // Looked up by the kind of hand and not by the row, so machines with different payouts can
        // share the examples. A new kind needs an entry at the same place in kExamples. The name,
        // hand and pay take separate shares of the line: up to 0.405, 0.42 to 0.82, and 0.82 to
        // 0.975.
        DrawHand(canvas, kExamples[int(row->hand)], line.Part(0.42, 0.07, 0.4, 0.86));
        DrawText(canvas, "×" + std::to_string(row->pay), line.Part(0.82, 0, 0.155, 1),
                 {.size = 28, .fill = kGold, .shadow = 1.5, .align = eAlign::kRight});
    }
}

void DrawSteps(CCanvas& canvas, SRect box, const std::vector<std::string>& steps, const STheme& theme) {
    SRect line = {box.x, box.y, box.w, box.h / steps.size()};
    for (size_t step = 0; step < steps.size(); ++step, line.y += line.h) {
        // The badge covers the first 40 pixels and the text starts at 54, which leaves a gap of
        // 14.
        const SRect badge = Around({line.x + 20, line.Centre().y}, 40);
        DrawPanel(canvas, badge, {.color = theme.accent, .rim = theme.metal, .rimWidth = 2, .shape = "ellipse"});
        DrawText(canvas, std::to_string(step + 1), badge, {.size = 24, .outline = 1});
        DrawProse(canvas, steps[step], {line.x + 54, line.y + 4, line.w - 54, line.h - 8}, eAlign::kLeft);
    }
}

} // namespace

CCanvas PaintPokerRulesPage(const SPokerInfo& machine, const STheme& theme) {
    CCanvas canvas = Page(theme);
    // The left panel ends at 602 and the right one starts at 612. Contents are placed by hand, so
    // moving a panel means moving the box drawn inside it too.
    DrawLeaf(canvas, {12, 10, 590, 608}, "WINNING HANDS", theme);
    DrawPokerPays(canvas, {26, 72, 562, 534}, machine.payouts);
    DrawLeaf(canvas, {612, 10, 400, 608}, "HOW TO PLAY", theme);
    // The steps are numbered by their place in this list, and their height follows from how many
    // there are.
    DrawSteps(canvas, {630, 72, 366, 530},
              {"Choose how many coins to BET and their value, DENOM.",
               "DEAL gives you five cards from a freshly shuffled deck of " + std::to_string(machine.DeckSize()) + ".",
               "Touch a card to switch it between HOLD and DISCARD.", "DRAW replaces your discards.",
               "Your final hand pays your total bet times the number in the table."},
              theme);
    return canvas;
}

CCanvas PaintJokerPage(const STheme& theme) {
    CCanvas canvas = Page(theme);
    DrawLeaf(canvas, {12, 10, 495, 608}, "THE JOKER IS WILD", theme);
    DrawHand(canvas, "KS KH joker", {32, 88, 455, 196});
    // These claims are plain text. If the joker's part or the lowest paying hand changes, this
    // wording has to change with it.
    DrawProse(canvas,
              "The deck has one joker. It stands in for whichever card makes your hand pay the most.\n\n"
              "Two kings and the joker are three of a kind; four of a kind and the joker are five of a kind.\n\n"
              "A single pair pays nothing.",
              {40, 304, 439, 296});
    DrawLeaf(canvas, {517, 10, 495, 608}, "THREE SEVENS BONUS", theme);
    DrawHand(canvas, "7D 7C 7H", {537, 88, 455, 196});
    // The prize range is also typed in here and not read from the bonus.
    DrawProse(
        canvas,
        "Finish a hand with three or more sevens to play the bonus. The joker counts as a seven.\n\n"
        "Pick prizes until you find COLLECT or none is left. They add up to between 500 and 2,000 times your DENOM.\n\n"
        "The hand itself pays as well.",
        {545, 304, 439, 296});
    return canvas;
}

CCanvas PaintKenoPaysPage(const STheme& theme) {
    CCanvas canvas = Page(theme);
    DrawLeaf(canvas, {12, 10, 1000, 608}, "WHAT YOUR HITS PAY", theme);
    // Maps picks and hits to a box of the grid. Columns are 86 apart and rows 46, while a box is
    // 83 by 43, so gaps of 3 remain. Three hits in the second row give x = 132 + 172 = 304 and y =
    // 140 + 46 = 186. Hits of 0 and picks of kMinSpots - 1 fall just outside the grid, where the
    // headings go.
    const auto cell = [](int picks, int hits) {
        return SRect{132.0 + 86 * (hits - 1), 140.0 + 46 * (picks - kMinSpots), 83, 43};
    };
    const auto heading = [&](SRect box, const std::string& text) {
        DrawPanel(canvas, box, {.color = theme.accent, .rimWidth = 0, .radius = 8});
        DrawText(canvas, text, box.Inset(6, 0), {.size = 20, .outline = 1});
    };

    for (int hits = 1; hits <= kMaxSpots; ++hits)
        heading(cell(kMinSpots - 1, hits), std::to_string(hits) + (hits == 1 ? " HIT" : " HITS"));
    for (int picks = kMinSpots; picks <= kMaxSpots; ++picks) {
        // The negative inset widens the box by 8 on each side and the move shifts it left. It then
        // spans 30 to 129, which keeps the gap of 3 before the first column at 132.
        heading(cell(picks, 0).Inset(-8, 0).Moved(-8, 0), std::to_string(picks) + " PICKS");
        // Nobody can hit more numbers than they picked, so the grid is a staircase. A box without
        // a pay stays empty, which shows that this result wins nothing.
        for (int hits = 1; hits <= picks; ++hits)
            canvas.Fill(RoundRect(cell(picks, hits), 8), kWhite.Alpha(0.1));
        for (const sKenoPayInfo& row : GetKenoPays(picks))
            DrawText(canvas, "×" + std::to_string(row.pay), cell(picks, row.hits).Inset(4, 0),
                     {.size = 26, .fill = kGold, .shadow = 1.5});
    }
    DrawProse(canvas,
              "Pays are times your total bet. If the last ball is a hit, a win is multiplied by " +
                  std::to_string(kLastBallMultiplier) + ".",
              {32, 560, 960, 46});
    return canvas;
}

} // namespace bake
