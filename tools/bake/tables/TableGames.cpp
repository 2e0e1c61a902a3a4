/*
 * Plans the files that a table game needs beyond its recipe's entries. PlanTableGame picks the
 * game by its code; PlanPoker and PlanKeno then hand the planner file names together with the
 * functions that paint them. Pictures go through a planner that carries extra dependencies, while
 * sounds and the bonus go through the plain one.
 */
#include "tools/bake/tables/TableGames.h"

#include "keno/KenoDorrimaw.h"
#include "poker/PokerQuarrendelPoker.h"
#include "poker/PokerTamberlyn.h"
#include "tools/bake/bonus/BonusArt.h"
#include "tools/bake/paint/Casino.h"
#include "tools/bake/recipe/Entries.h"
#include "tools/bake/tables/TableHelp.h"

namespace bake {
namespace {

// Ranks repeat every kNumRanks cards from the two up, so card 14 is a THREE. The joker is tested
// first, as it has no rank or suit to look up.
std::string CardCaption(int card) {
    constexpr const char* kRanks[kNumRanks] = {"TWO",  "THREE", "FOUR", "FIVE",  "SIX",  "SEVEN", "EIGHT",
                                               "NINE", "TEN",   "JACK", "QUEEN", "KING", "ACE"};
    constexpr const char* kSuits[kNumSuits] = {"SPADES", "HEARTS", "DIAMONDS", "CLUBS"};
    return card == kJoker ? "ANY CARD" : std::string(kRanks[card % kNumRanks]) + " OF " + kSuits[GetCardSuit(card)];
}

// The HOLD and DISCARD plates lie on a card's foot, so that holds nothing but its name.
CCanvas PaintCardFace(int card) {
    constexpr double kFoot = 42;
    CCanvas canvas(kCardWidth, kCardHeight);
    // The letters of "SHDC" must stand in the same order as kSuits, since GetCardSuit indexes
    // both.
    DrawCard(canvas, canvas.Box(),
             card == kJoker ? "joker" : std::string(kCardRanks[card % kNumRanks]) + "SHDC"[GetCardSuit(card)], kFoot);

    const SRect label = SRect{0, kCardHeight - kFoot, kCardWidth, kFoot}.Inset(9, 7);
    canvas.Fill(RoundRect(label, 7), kGold.Alpha(0.22));
    canvas.Stroke(RoundRect(label, 7), kGold.Darker(0.2), 1);
    DrawText(canvas, CardCaption(card), label.Inset(6, 0), {.face = eFace::kPlainBold, .size = 17, .fill = kInk});
    return canvas;
}

// Each name stands on the line that the game gives its pay and its bar.
CCanvas PaintHandNames(std::span<const SPokerPayout> payouts) {
    CCanvas canvas(220, kFirstPayLineY - kPayTableTop + kPayLineHeight * int(payouts.size()));
    double y = kFirstPayLineY - kPayTableTop;
    // Goes through the payouts backwards, so the last one stands on the top line. DrawPokerPays
    // does the same.
    for (auto row = payouts.rbegin(); row != payouts.rend(); ++row, y += kPayLineHeight)
        DrawText(
            canvas, row->name, {26, y - kPayLineHeight / 2.0, 186, kPayLineHeight},
            {.face = eFace::kPlainBold, .size = 22, .fill = kGold.Lighter(0.45), .shadow = 1, .align = eAlign::kLeft});
    return canvas;
}

// A file that is already planned is left alone. The recipe's own entries win only if they are
// planned before this runs.
void PlanMissingSound(const CPlanner& planner, const std::string& file, const STheme& theme) {
    if (!planner.HasPlanned(file))
        PlanSound(planner, file, theme.sound);
}

CPlanner Painter(const CPlanner& planner, const STheme& theme) {
    // Ties the pictures to the painting sources and to the theme.
    return planner.DependingOn(SourceDigest({"tables", "machine", "recipe", "scenery"})).DependingOn(theme.digest);
}

void PlanPoker(const CPlanner& planner, const SPokerInfo& machine, const STheme& theme, const CValue& recipe) {
    CPlanner painter = Painter(planner, theme);
    for (int card = 0; card < machine.DeckSize(); ++card)
        painter.Picture(machine.CardFile(card), std::bind(PaintCardFace, card));

    // Added after the cards, which show no pays and so need not depend on them. DependingOn gives
    // back a planner, and dropping that result would lose the dependency.
    for (const SPokerPayout& payout : machine.payouts)
        painter = painter.DependingOn(payout.name).DependingOn(payout.pay);
    painter.Picture(machine.File("hand_text.png"), std::bind(PaintHandNames, machine.payouts));
    painter.Picture(machine.HelpFile(1), std::bind(PaintPokerRulesPage, machine, theme));

    for (const std::string& sound : machine.SoundFiles())
        PlanMissingSound(planner, sound, theme);
    // Only a machine with a bonus gets a second help page, and only then is "bonus" asked of the
    // recipe.
    if (machine.bonus) {
        painter.Picture(machine.HelpFile(2), std::bind(PaintJokerPage, theme));
        PlanBonus(planner, *machine.bonus, theme, recipe.Need("bonus"));
    }
}

void PlanKeno(const CPlanner& planner, const STheme& theme) {
    CPlanner painter = Painter(planner, theme);
    // The page shows numbers from this table, so every row counts towards its dependencies.
    for (const sKenoPayInfo& row : g_sKenoPaytable)
        painter = painter.DependingOn(row.picks).DependingOn(row.hits).DependingOn(row.pay);
    painter.Picture("dq_helpscreen_1.png", std::bind(PaintKenoPaysPage, theme));
    for (const char* sound : std::span(g_szDQ_KenoSounds, kNumKenoSounds))
        PlanMissingSound(planner, sound, theme);
}

} // namespace

void PlanTableGame(const CPlanner& planner, const std::string& code, const STheme& theme, const CValue& recipe) {
    for (const SPokerInfo* machine : {&g_sQP_Poker, &g_sTB_Poker})
        if (code == machine->code)
            PlanPoker(planner, *machine, theme, recipe);
    if (code == "dq")
        PlanKeno(planner, theme);
}

} // namespace bake
