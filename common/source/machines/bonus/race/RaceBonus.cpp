/*
 * Runs a race whose outcome is fixed in Settle, so a touch chooses only which item opens, not
 * which runner it shows. OnTouch notes the item, TakePick binds it to the next step of the plan,
 * and UpdateAnims turns finished reveals into marks. Picks stay in m_picks throughout, and their
 * marked flags give both the score and the end of the race.
 */
#include "machines/bonus/race/RaceBonus.h"

#include "machines/bonus/BonusPlans.h"

#include <algorithm>

namespace {

constexpr float kPromptWait = 0.6f;

} // namespace

SRacePlan PlanLadderRace(int award, int runners) {
    SRacePlan plan;
    plan.steps = ShuffleRace(runners, kRaceMarks - 1);
    // The winner has to be in place before the prizes are made, because Winner() reads the last
    // step.
    plan.steps.push_back(DrawBelow(runners));
    plan.prizes = MakePrizeLadder(award, runners, plan.Winner());
    return plan;
}

int CRaceBonus::MarksOf(int runner) const {
    // A pick whose reveal is still running is not counted, though IsPicked already bars its item.
    const auto counts = [runner](const SPick& pick) { return pick.marked && pick.runner == runner; };
    return static_cast<int>(std::ranges::count_if(m_picks, counts));
}

bool CRaceBonus::IsPicked(int item) const {
    return std::ranges::find(m_picks, item, &SPick::item) != m_picks.end();
}

int CRaceBonus::Settle() {
    const int award = DrawBonusAward(eAwardRounds::kTwo);
    m_plan = PlanRace(award);
    return award;
}

void CRaceBonus::Play(float) {
    switch (m_nState) {
    case kState_ChooseEnter: m_nState = StartWait(kState_Choose); break;
    case kState_Choose:
        if (Waited(m_race.chooseWait)) {
            StartItems();
            m_nState = kState_PickEnter;
        }
        break;
    case kState_PickEnter:
        if (!m_race.promptOutlastsMarks)
            Prompt().Hide();
        m_nState = StartWait(kState_Pick);
        break;
    case kState_Pick:
        // Each new mark passes through kState_PickEnter and restarts this wait, so the prompt
        // returns only after a pause without marks.
        if (Waited(kPromptWait) && PicksRemain())
            Prompt().Show();
        UpdateAnims();
        break;
    case kState_AnimWaitEnter: TakePick(); break;
    case kState_AnimWait: UpdateAnims(); break;
    case kState_CollectEnter: m_nState = StartWait(kState_Collect); break;
    case kState_Collect:
        if (Waited(m_race.collectWait))
            EndPlay();
        break;
    }
}

void CRaceBonus::OnTouch() {
    // Touches count during kState_AnimWait too, which lets reveals overlap. They are ignored in
    // kState_AnimWaitEnter, so m_nSelected cannot change before TakePick has used it.
    if ((m_nState != kState_Pick && m_nState != kState_AnimWait) || !PicksRemain())
        return;
    for (int item = 0; item < m_race.items; ++item) {
        if (!IsPicked(item) && IsHit(BoxOf(item))) {
            m_nSelected = item;
            m_nState = kState_AnimWaitEnter;
            return;
        }
    }
}

void CRaceBonus::TakePick() {
    // Taken before the pick is added, so the first pick gets step 0. OnTouch has checked
    // PicksRemain(), which keeps the index within the plan.
    const int order = static_cast<int>(m_picks.size());
    SPick& pick = m_picks.emplace_back(SPick{.item = m_nSelected, .runner = m_plan.steps[order], .order = order});
    Prompt().Hide();
    pick.reveal = Uncover(pick);
    pick.reveal.Play();
    PlaySound(Info().sounds.pick);
    m_nState = kState_AnimWait;
}

void CRaceBonus::UpdateAnims() {
    UpdateBoard();
    for (SPick& pick : m_picks) {
        if (pick.marked || !pick.reveal.HasPlayed() || !FinishReveal(pick))
            continue;
        // The mark is shown before the flag is set, so MarksOf gives 0 for a runner's first mark
        // and 2 for the winner's third.
        ShowMark(pick, MarksOf(pick.runner));
        pick.marked = true;
        // With several reveals ending in one call, the earlier ones set kState_PickEnter and the
        // last one replaces it with kState_CollectEnter.
        const bool finished = !PicksRemain() && std::ranges::all_of(m_picks, &SPick::marked);
        m_nState = finished ? kState_CollectEnter : kState_PickEnter;
    }
}
