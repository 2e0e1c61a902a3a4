/*
 * Plays the climb as a state machine that Play steps: each Enter state does its work once, and the
 * state after it waits for time, a touch or an animation. Settle has to run first, because the
 * length of m_awards decides which level is the last. A level goes from StartLevel through a touch
 * to the reveal, and then either StartClimb moves the remaining items up a row or the marker shows
 * and play ends. m_level and m_nSelected tie the steps together, since every spot and value is
 * looked up through them.
 */
#include "machines/bonus/pyramid/PyramidBonus.h"

#include "machines/bonus/BonusPlans.h"
#include "machines/bonus/pyramid/PyramidPlan.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

constexpr int kZItem = 300;
constexpr int kZReveal = 301;
constexpr int kZMarker = 400;
constexpr int kZValue = 600;

constexpr float kHitSize = 128;
constexpr float kDecoyScale = 0.8f;
constexpr int kValuesFrame = 6;
constexpr float kStartRoundWait = 0.6f;
constexpr float kChooseWait = 0.6f;
constexpr float kClimbSeconds = 0.4f;
constexpr float kCollectWait = 2;

} // namespace

int CPyramidBonus::Settle() {
    const int award = DrawBonusAward(eAwardRounds::kOne);
    m_awards = PlanLevels(award, g_nBonusWinCount, Shape().rows);
    return award;
}

void CPyramidBonus::BeginPlay() {
    // Row 0 stays empty, as play begins there with live items. Seven rows give 6 + 5 + 4 + 3 + 2 +
    // 1 = 21 unlit pictures.
    m_unlitRows.resize(Shape().rows);
    for (int row = 1; row < Shape().rows; ++row) {
        for (int place = 0; place < Shape().Width(row); ++place)
            m_unlitRows[row].push_back(
                AddArt({.file = m_pyramid.unlit, .at = Shape().Spot(row, place), .z = kZItem, .fit = kFit_Height}));
    }
    // Made once for the lowest and widest row. Higher rows use only the first RowWidth() entries.
    for (int tag = 1; tag <= Shape().rows; ++tag) {
        SRowPlace& place = m_places.emplace_back();
        place.item = AddHiddenArt({.file = m_pyramid.idle, .z = kZItem, .fit = kFit_Height});
        place.item.SetTag(tag);
        place.label = AddHiddenLabel({.z = kZValue, .fit = kFit_Height});
    }
    m_reveal =
        AddHiddenArt({.file = m_pyramid.reveal, .scale = m_pyramid.revealScale, .z = kZReveal, .fit = kFit_Height});
    m_marker = AddHiddenArt(
        {.file = m_pyramid.marker, .scale = m_pyramid.markerScale, .z = kZMarker, .fit = m_pyramid.markerFit});
}

void CPyramidBonus::Play(float) {
    switch (m_nState) {
    case kState_StartRoundEnter: StartLevel(); break;
    case kState_StartRound:
        if (Waited(kStartRoundWait))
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
    case kState_PickEnter: m_nState = kState_Pick; break;
    case kState_Pick: break;
    case kState_AnimWaitEnter: StartReveal(); break;
    case kState_AnimWait: UpdateReveal(); break;
    case kState_ShowAwardEnter: m_nState = StartWait(kState_ShowAward); break;
    case kState_ShowAward:
        if (Waited(m_pyramid.showAward))
            m_nState = kState_NextLevelEnter;
        break;
    case kState_NextLevelEnter: StartClimb(); break;
    case kState_NextLevel: UpdateClimb(); break;
    case kState_CollectEnter:
        m_marker.ShowAt(SpotOf(m_nSelected));
        m_nState = StartWait(kState_Collect);
        break;
    case kState_Collect:
        if (Waited(kCollectWait))
            EndPlay();
        break;
    }
}

void CPyramidBonus::OnTouch() {
    // A hit changes m_nState, which ends the loop and shuts out further touches until the next
    // pick. Boxes of 128 on a spacing of 144 leave a gap, so neighbours never overlap.
    for (int place = 0; m_nState == kState_Pick && place < RowWidth(); ++place) {
        if (IsHit(BoxAround(SpotOf(place), kHitSize, kHitSize))) {
            m_nSelected = place;
            m_nState = kState_AnimWaitEnter;
        }
    }
}

void CPyramidBonus::StartLevel() {
    // The last level pays nothing, so its decoys take after the first.
    const int typicalAward = std::max(m_awards[m_level], m_awards.front());
    // Everything is hidden first because a climb leaves items out of step with their places. If
    // place 2 of 7 was picked, item 6 has slid to place 5; now item 5 is shown there with the same
    // picture.
    for (SRowPlace& place : m_places) {
        place.decoy = DrawLevelDecoy(typicalAward);
        place.item.Hide();
    }
    for (int place = 0; place < RowWidth(); ++place) {
        m_places[place].item.ShowAt(SpotOf(place));
        m_places[place].item.Loop();
    }
    m_nState = StartWait(kState_StartRound);
}

void CPyramidBonus::StartReveal() {
    Prompt().Hide();
    for (SRowPlace& place : m_places)
        place.item.Stop();
    m_places[m_nSelected].item.Hide();
    m_reveal.ShowAt(SpotOf(m_nSelected));
    m_reveal.Play();
    PlaySound(IsLastLevel() ? Info().sounds.collect : Info().sounds.pick);
    m_valuesShown = false;
    m_nState = kState_AnimWait;
}

void CPyramidBonus::UpdateReveal() {
    // The values come up while the reveal is still playing, and m_valuesShown keeps later calls
    // from setting them again.
    if (!m_valuesShown && m_reveal.HasReachedFrame(kValuesFrame))
        ShowValues();
    if (!m_reveal.HasPlayed())
        return;
    m_reveal.PutAway();
    m_nState = IsLastLevel() ? kState_CollectEnter : kState_ShowAwardEnter;
}

void CPyramidBonus::ShowValues() {
    m_valuesShown = true;
    for (int place = 0; place < RowWidth(); ++place) {
        const bool picked = place == m_nSelected;
        // The last level pays 0, so its pick gets no number; kState_CollectEnter puts the marker
        // there instead.
        if (picked && IsLastLevel())
            continue;
        CBonusNode& label = m_places[place].label;
        label.SetNumber(picked ? m_awards[m_level] : m_places[place].decoy);
        label.SetDecoy(!picked);
        label.SetScale(picked ? 1 : kDecoyScale);
        label.ShowAt(SpotOf(place));
    }
}

void CPyramidBonus::StartClimb() {
    // Counts the items that go on, which closes the gap the pick left: with place 2 of 7 picked, 0
    // and 1 keep their numbers and 3 to 6 become 2 to 5. m_level may rise only after the loop, as
    // RowWidth() must still give the old row.
    int above = 0;
    for (int place = 0; place < RowWidth(); ++place) {
        m_places[place].label.Hide();
        if (place != m_nSelected)
            m_places[place].item.Run(engine::act::moveTo(kClimbSeconds, ToScreen(Shape().Spot(m_level + 1, above++))));
    }
    ++m_level;
    m_nState = kState_NextLevel;
}

void CPyramidBonus::UpdateClimb() {
    if (!std::ranges::all_of(m_places, &CBonusNode::IsActionDone, &SRowPlace::item))
        return;
    // m_level is already the row just reached. It stays inside m_unlitRows because PlanLevels asks
    // for no more levels than there are rows.
    for (CBonusNode& unlit : m_unlitRows[m_level])
        unlit.Hide();
    m_nState = kState_StartRoundEnter;
}
