/*
 * Runs the play as a state machine: an Enter state does its work once, and the state after it
 * waits. Touches only choose an item and set a state; the next Play takes the pick. Reveals then
 * run side by side until as many have ended as the plan has picks, when the unpicked items get
 * their decoys. After the farewell the cycle either starts again for the second stage or ends the
 * play.
 */
#include "machines/bonus/twostage/TwoStageBonus.h"

#include "framework/core/JovDebug.h"

namespace {

constexpr float kChooseWait = 0.6f;

} // namespace

int CTwoStageBonus::Settle() {
    // Both prizes are fixed here, before anything is touched, and the total covers both. Only the
    // first stage's plan is kept whole, since the second needs the number of items on its board.
    STwoStagePlan plan = DrawTwoStagePlan(m_rules);
    m_stagePlan = std::move(plan.first);
    m_secondPrize = plan.secondPrize;
    return plan.total;
}

void CTwoStageBonus::Play(float) {
    switch (m_nState) {
    case kState_StartRoundEnter:
        StartStage();
        BeginWelcome();
        m_nState = kState_StartRound;
        break;
    case kState_StartRound:
        if (IsWelcomeOver())
            m_nState = kState_ChooseEnter;
        break;
    case kState_ChooseEnter:
        Prompt().Show();
        m_nState = StartWait(kState_Choose);
        break;
    case kState_Choose:
        if (Waited(kChooseWait))
            m_nState = kState_PickEnter;
        break;
    case kState_PickEnter: m_nState = StartWait(kState_Pick); break;
    case kState_Pick:
        // Reveals still playing are followed here too, because OnTouch accepts another pick
        // meanwhile. Once the last pick is made the prompt stays away, though the state may come
        // back here until every reveal is over.
        if (Waited(m_promptWait) && PicksRemain())
            Prompt().Show();
        UpdateAnims();
        break;
    case kState_AnimWaitEnter:
        TakePick();
        m_nState = kState_AnimWait;
        break;
    case kState_AnimWait: UpdateAnims(); break;
    case kState_CollectEnter:
        Prompt().Hide();
        ShowDecoys();
        BeginFarewell();
        m_nState = StartWait(kState_Collect);
        break;
    case kState_Collect:
        if (IsFarewellOver())
            EndStage();
        break;
    case kState_CongratsEnter: m_nState = StartWait(kState_Congrats); break;
    case kState_Congrats:
        // Named with its class to bypass an override: one that calls Linger would otherwise start
        // this wait again and never reach EndPlay.
        if (Waited(m_lingerTime))
            CTwoStageBonus::EndLastStage();
        break;
    }
}

void CTwoStageBonus::StartStage() {
    m_nPicksMade = m_nRevealed = 0;
    // Must be empty before BuildItems, since AddItem takes an item's index from the size of the
    // list, and TakePick finds the item by that index.
    m_items.clear();
    BuildItems();
    if (m_bSecondStage)
        m_stagePlan = PlanSecondStage(m_secondPrize, static_cast<int>(m_items.size()));

    JovDebugLogInfo("Round %d Bonus Awards are:\n", m_bSecondStage ? 2 : 1);
    m_valueLabels.clear();
    for (int order = 0; order < std::ssize(m_stagePlan.values); ++order) {
        JovDebugLogInfo("%d", m_stagePlan.values[order]);
        m_valueLabels.push_back(AddHiddenLabel({.z = kZItems}, std::to_string(m_stagePlan.values[order])));
        m_valueLabels.back().SetDecoy(m_stagePlan.IsDecoy(order));
    }
    m_marker = AddHiddenArt({.file = kCollectMarker, .z = kZItems});
}

void CTwoStageBonus::AddItem(const SDesignRect& box, float valueScale, CBonusNode actor) {
    m_items.push_back(
        {.index = static_cast<int>(m_items.size()), .box = box, .valueScale = valueScale, .actor = std::move(actor)});
}

void CTwoStageBonus::OnTouch() {
    // A touch that arrives in kState_AnimWaitEnter is refused, so m_nSelected can't change before
    // TakePick has used it.
    if ((m_nState != kState_Pick && m_nState != kState_AnimWait) || !PicksRemain())
        return;
    OnChoosingTouch();
    for (const SStageItem& item : m_items) {
        if (item.order < 0 && IsHit(item.box)) {
            m_nSelected = item.index;
            m_nState = kState_AnimWaitEnter;
            return;
        }
    }
}

void CTwoStageBonus::TakePick() {
    Prompt().Hide();
    SStageItem& item = m_items[m_nSelected];
    // The order is the pick's number from 0, and must be set before StartReveal: the item picked
    // third gets 2 and so shows values[2].
    item.order = m_nPicksMade++;
    StartReveal(item);
    item.actor.Show();
    item.actor.Play();
}

void CTwoStageBonus::UpdateAnims() {
    for (SStageItem& item : m_items) {
        if (item.order < 0 || item.revealed || !item.actor.HasPlayed())
            continue;
        item.revealed = true;
        ++m_nRevealed;
        item.actor.PutAway();
        FinishReveal(item);
        // Several reveals may end in one pass. Each sets the state anew, and the one that
        // completes the count leaves it at kState_CollectEnter.
        m_nState = AllRevealed() ? kState_CollectEnter : kState_PickEnter;
    }
}

void CTwoStageBonus::ShowValue(const SStageItem& item) {
    CBonusNode& node = m_stagePlan.IsMarker(item.order) ? m_marker : m_valueLabels[item.order];
    node.SetScale(item.valueScale);
    node.ShowAt(CentreOf(item.box));
}

void CTwoStageBonus::ShowDecoys() {
    // Picks hold the orders below `picks`, so decoys carry on from there: with one pick on a board
    // of three, the other two items get 1 and 2. The plan needs a value for each of them.
    int order = m_stagePlan.picks;
    for (SStageItem& item : m_items) {
        if (item.order < 0) {
            item.order = order++;
            ShowDecoy(item);
        }
    }
}

void CTwoStageBonus::EndStage() {
    if (!LeadsOn()) {
        EndLastStage();
        return;
    }
    ClearBoard();
    // Set before the next StartStage, which builds the second board by it. It also makes LeadsOn
    // false, so no third stage can follow.
    m_bSecondStage = true;
    m_nState = kState_StartRoundEnter;
}

void CTwoStageBonus::EndLastStage() {
    ClearBoard();
    EndPlay();
}

void CTwoStageBonus::Linger(float seconds) {
    m_lingerTime = seconds;
    m_nState = kState_CongratsEnter;
}
