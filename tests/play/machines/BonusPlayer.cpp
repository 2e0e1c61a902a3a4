/*
 * Plays bonus games with random touches and checks them against their award. CBonusPlayerRow
 * objects enter special players in a table by machine code, and PlayPicks serves the codes that
 * have none. A player gives CBonusPlay its moves; Play spaces them with pauses and steps the game
 * one frame at a time, so that a watcher can follow the screen.
 */
#include "tests/play/machines/BonusPlayer.h"

#include "machines/bonus/PickBonus.h"
#include "platform/engine/Input.h"
#include "state/Globals.h"

#include <gmock/gmock.h>

#include <map>
#include <numeric>

namespace {

constexpr int kLongestPause = 40;
constexpr int kLongestGame = 10 * 60 * 60;

// The table is made on first use, because rows in other files may be constructed before this
// file's own statics. Its keys are views, so the codes must outlive it, as literals do.
std::map<std::string_view, BonusPlayer>& Players() {
    static std::map<std::string_view, BonusPlayer> players;
    return players;
}

} // namespace

CBonusPlay::CBonusPlay(CDriver& game, CBonusScreen& bonus, unsigned seed)
    : m_game(game), m_bonus(&bonus), m_award(static_cast<int>(g_nBonusTotal)), m_chance(seed) {}

void CBonusPlay::Frame() {
    m_game.Frames(1);
    // Phases are compared by their order: the watcher falls silent once OutroEnter is past.
    if (m_watch && m_bonus->Phase() <= CBonusScreen::kPhase_OutroEnter)
        m_watch();
}

void CBonusPlay::Tap(SSpot spot) {
    engine::Input::shared().touchBegan(ToScreen(spot));
    engine::Input::shared().touchEnded(ToScreen(spot));
    // A touch that ends the game steps no further frame, which leaves the last one to be read.
    if (!IsOver())
        Frame();
}

void CBonusPlay::Play(const std::function<void()>& move, const std::function<void()>& watch) {
    m_watch = watch;
    const std::uint64_t limit = m_game.Frame() + kLongestGame;
    // A move sets the pause to between 2 and 41, and the loop's decrement follows at once, so 1 to
    // 40 frames pass before the next move. As some frame follows each move, the limit is reached
    // even if the moves do nothing.
    for (int pause = 0; !IsOver() && m_game.Frame() < limit; --pause) {
        if (pause > 0) {
            Frame();
        } else {
            move();
            pause = 2 + Below(kLongestPause);
        }
    }
    // The watcher may refer to the caller's locals, so it is not kept beyond the game.
    m_watch = nullptr;
    EXPECT_TRUE(IsOver()) << "the bonus does not end";
}

std::vector<int> CBonusPlay::ShownValues() const {
    std::vector<int> values;
    for (const engine::Node* node : m_bonus->children()) {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        // Empty text must be dropped here: it would pass the digit test below and make stoi throw.
        if (!label || !label->isVisible() || label->color() != engine::kWhite || label->text().empty())
            continue;
        if (label->text().find_first_not_of("0123456789") == std::string::npos)
            values.push_back(std::stoi(label->text()));
    }
    return values;
}

CBonusPlayerRow::CBonusPlayerRow(std::initializer_list<std::string_view> codes, BonusPlayer player) {
    for (std::string_view code : codes)
        Players()[code] = player;
}

BonusPlayer FindBonusPlayer(std::string_view code) {
    const auto own = Players().find(code);
    return own == Players().end() ? PlayPicks : own->second;
}

// Touches items at random, picked or not, from the intro until the end.
void PlayPicks(CBonusPlay& play) {
    ASSERT_TRUE(play.Bonus().Info().picks) << "a bonus that is no pick bonus needs a CBonusPlayerRow";
    const SPickInfo& picks = *play.Bonus().Info().picks;
    const CPickBonus& bonus = play.Bonus<CPickBonus>();
    const SPickPlan plan = bonus.Plan();
    std::vector<int> shown;
    play.Play([&] { play.TapIn(picks.items[play.Below(static_cast<int>(picks.items.size()))].box); },
              [&] {
                  // A board that leaves early has to be read during play, where the last sight
                  // counts; any other is read after the end.
                  if (picks.boardLeavesEarly && bonus.Phase() == CBonusScreen::kPhase_Play)
                      shown = play.ShownValues();
              });
    if (!picks.boardLeavesEarly)
        shown = play.ShownValues();

    EXPECT_EQ(bonus.PicksMade(), plan.picks);
    EXPECT_LE(plan.picks, picks.rules.maxPicks);
    // A small award may not stretch to the usual number of picks, so the lower bound is asked only
    // from maxPicks upwards.
    if (play.Award() >= picks.rules.maxPicks) {
        EXPECT_GE(plan.picks, picks.rules.minPicks);
    }

    // A marker ends the picks but carries no prize: five picks ending on one leave four pieces.
    // With a running total the award is on the screen as well, so pieces 3, 4 and 5 are shown with
    // 12.
    std::vector<int> pieces(plan.values.begin(), plan.values.begin() + plan.picks - plan.EndsOnMarker());
    EXPECT_EQ(std::accumulate(pieces.begin(), pieces.end(), 0), play.Award());
    if (picks.runningTotal && plan.picks > 0)
        pieces.push_back(play.Award());
    EXPECT_THAT(shown, testing::UnorderedElementsAreArray(pieces));
}
