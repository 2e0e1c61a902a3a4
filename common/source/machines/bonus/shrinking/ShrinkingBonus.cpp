/*
 * Plays rounds on a board that loses one slot each time, as a state machine in which each Enter
 * state acts once and its partner waits. Settle fixes the amounts first, and their number decides
 * which round is the last. In a round the closed items give way to opening sheets, and the values
 * appear on top. Unless it was the last round, the same opening nodes then glide to the middle and
 * out again. m_nRound drives it all, as board size, places and amount follow from it.
 */
#include "machines/bonus/shrinking/ShrinkingBonus.h"

#include "machines/bonus/shrinking/ShrinkingPlans.h"

#include <algorithm>

namespace {

constexpr int kZClosed = 300;
constexpr int kZValues = 600;
constexpr int kValuesFrame = 6;
constexpr float kStartWait = 0.6f;
constexpr float kChooseWait = 0.6f;
constexpr float kShowWait = 2;
constexpr float kShuffleTime = 0.4f;

// Empties a whole set of nodes, including those beyond the current board.
void PutAway(std::span<CBonusNode> nodes) {
    for (CBonusNode& node : nodes)
        node.PutAway();
}

void Glide(CBonusNode& node, SSpot from, SSpot to) {
    node.ShowAt(from);
    node.Run(engine::act::moveTo(kShuffleTime, ToScreen(to)));
}

} // namespace

int CShrinkingBonus::Settle() {
    const int award = DrawBonusAward(m_game.awardRounds);
    m_amounts = DealRounds(award, DrawRoundCount(award, m_game.mostRounds));
    return award;
}

int CShrinkingBonus::LargestAmount() const {
    return std::ranges::max(m_amounts);
}

SSpot CShrinkingBonus::PlaceOf(int slot) const {
    // The boards lie one after another, largest first, so the larger ones are skipped. With 5
    // slots in round 2, first is 5 + 4 = 9 and slot 0 is boards[9].
    int first = 0;
    for (int size = m_game.slots; size > BoardSize(); --size)
        first += size;
    return m_game.boards[first + slot];
}

SDesignRect CShrinkingBonus::BoxOf(int slot) const {
    const SSpot place = PlaceOf(slot);
    return {place.x + m_game.box.x, place.y + m_game.box.y, m_game.box.width, m_game.box.height};
}

void CShrinkingBonus::BuildBoard() {
    // Nodes are made once for the full board; later rounds use the first BoardSize() of them.
    for (int slot = 0; slot < m_game.slots; ++slot) {
        m_closed.push_back(AddHiddenArt({.file = m_game.closed, .anchor = m_game.anchor, .z = kZClosed}));
        m_openings.push_back(AddHiddenArt(
            {.file = OpeningSheet(slot), .anchor = m_game.anchor, .z = kZOpening, .fit = m_game.openingFit}));
        m_valueLabels.push_back(AddHiddenLabel({.z = kZValues}));
    }
}

void CShrinkingBonus::Play(float) {
    switch (m_nState) {
    case kState_StartRoundEnter:
        StartRound();
        m_nState = StartWait(kState_StartRound);
        break;
    case kState_StartRound:
        if (Waited(kStartWait))
            m_nState = kState_ChooseEnter;
        break;
    case kState_ChooseEnter:
        BeginChoosing();
        m_nState = StartWait(kState_Choose);
        break;
    case kState_Choose:
        if (Waited(kChooseWait))
            m_nState = kState_PickEnter;
        break;
    case kState_PickEnter: m_nState = kState_Pick; break;
    case kState_Pick: break;
    case kState_AnimWaitEnter:
        OpenBoard();
        m_nState = kState_AnimWait;
        break;
    case kState_AnimWait: WatchOpening(); break;
    case kState_ShowAwardEnter: m_nState = StartWait(kState_ShowAward); break;
    case kState_ShowAward:
        if (Waited(kShowWait))
            m_nState = kState_ShuffleInEnter;
        break;
    case kState_ShuffleInEnter:
        BeginGathering();
        m_nState = kState_ShuffleIn;
        break;
    case kState_ShuffleIn:
        if (IsShuffleOver())
            m_nState = kState_ShuffleOutEnter;
        break;
    case kState_ShuffleOutEnter:
        Spread();
        m_nState = kState_ShuffleOut;
        break;
    case kState_ShuffleOut:
        if (IsShuffleOver())
            m_nState = kState_StartRoundEnter;
        break;
    case kState_CollectEnter:
        BeginCollect();
        m_nState = StartWait(kState_Collect);
        break;
    case kState_Collect:
        if (Waited(kShowWait))
            EndPlay();
        break;
    }
}

std::vector<int> CShrinkingBonus::PlanRound() {
    // The largest amount of the whole game sets the limit, so decoys keep the same scale even in
    // the last round, which pays 0.
    return DrawRoundDecoys(m_game.slots, LargestAmount());
}

void CShrinkingBonus::StartRound() {
    m_decoys = PlanRound();
    // After a shuffle the opening nodes rest at this round's places, and the closed items take
    // over from them there.
    PutAway(m_openings);
    for (int slot = 0; slot < BoardSize(); ++slot) {
        m_closed[slot].ShowAt(PlaceOf(slot));
        m_closed[slot].Loop();
    }
}

void CShrinkingBonus::OnTouch() {
    // The state changes on a hit and ends the loop, so where boxes overlap the lowest slot wins.
    for (int slot = 0; m_nState == kState_Pick && slot < BoardSize(); ++slot) {
        if (IsHit(BoxOf(slot))) {
            m_nSelected = slot;
            m_nState = kState_AnimWaitEnter;
        }
    }
}

void CShrinkingBonus::OpenBoard() {
    Prompt().Hide();
    PutAway(m_closed);
    // Called with the closed items gone and no opening shown yet, and with m_nSelected already
    // set.
    OnPick();
    for (int slot = 0; slot < BoardSize(); ++slot) {
        CBonusNode& opening = OpeningAt(slot);
        opening.ShowAt(PlaceOf(slot));
        opening.Play();
    }
    PlaySound(IsLastRound() ? Info().sounds.collect : Info().sounds.pick);
    m_bValuesShown = false;
}

void CShrinkingBonus::WatchOpening() {
    // All sheets start together, and the one at the last slot stands for the whole board, both for
    // the values and for the end.
    const CBonusNode& watched = OpeningAt(BoardSize() - 1);
    if (!m_bValuesShown && watched.HasReachedFrame(kValuesFrame))
        ShowValues();
    if (watched.HasPlayed())
        m_nState = IsLastRound() ? kState_CollectEnter : kState_ShowAwardEnter;
}

void CShrinkingBonus::ShowValues() {
    m_bValuesShown = true;
    for (int slot = 0; slot < BoardSize(); ++slot) {
        const bool picked = slot == m_nSelected;
        // The pick is left without a number only in the last round, where its amount is 0. Other
        // slots are skipped when HoldsValue refuses them.
        if (picked ? IsLastRound() : !HoldsValue(slot))
            continue;
        CBonusNode& label = m_valueLabels[slot];
        label.SetNumber(picked ? RoundAmount() : m_decoys[slot]);
        label.SetDecoy(!picked);
        label.ShowAt(CentreOf(BoxOf(slot)));
    }
}

void CShrinkingBonus::BeginGathering() {
    // Clears the board before the gliding nodes are shown again. m_nRound is still the old one
    // here, so every item of the round gathers.
    PutAway(m_openings);
    PutAway(m_valueLabels);
    for (int slot = 0; slot < BoardSize(); ++slot)
        Glide(m_openings[slot], PlaceOf(slot), m_game.gatherAt);
    PlaySound(m_game.shuffleSound);
}

void CShrinkingBonus::Spread() {
    PutAway(m_openings);
    // Has to come before the loop, so that BoardSize() and PlaceOf() describe the smaller board: 5
    // items gather and 4 spread. Only a round that is not the last gets here, which keeps
    // RoundAmount() within m_amounts.
    ++m_nRound;
    for (int slot = 0; slot < BoardSize(); ++slot)
        Glide(m_openings[slot], m_game.gatherAt, PlaceOf(slot));
}

bool CShrinkingBonus::IsShuffleOver() const {
    // Nodes that did not glide are asked as well, so they too must report done before play goes
    // on.
    return std::ranges::all_of(m_openings, &CBonusNode::IsActionDone);
}
