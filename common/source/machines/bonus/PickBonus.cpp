/*
 * Plays a pick game whose outcome is planned before the first touch. Settle draws the award and
 * the number of picks and makes the plan from both; the board then gets its items and one hidden
 * label for each planned value. Play steps through the states frame by frame, while OnTouch only
 * records the chosen item, which Play takes up on its next call. An item's order ties it to the
 * plan: TakePick hands the orders out, and reveals, labels and the marker look themselves up by
 * it. When the last reveal is over, the remaining items get the orders that follow and show
 * decoys.
 */
#include "machines/bonus/PickBonus.h"

#include "framework/core/JovDebug.h"

namespace {

constexpr int kIdleStartFrames = 15; // an idle loop that runs out of step starts on one of these

// Mirroring is a negative horizontal scale: a factor of 2 on a mirrored item of scale 0.5 gives -1
// across and 1 down.
void ScaleToItem(CBonusNode& node, const SItemLayer& layer, const SPickItem& place) {
    const float scale = layer.scale.On(place);
    node.SetScale(place.mirrored ? -scale : scale, scale);
}

} // namespace

int CPickBonus::Settle() {
    // The flag decides only which draw comes first. Either way the pick count is drawn once, and
    // the plan needs both results.
    const bool picksFirst = m_picks.rules.picksFirst;
    const int earlyPicks = picksFirst ? DrawPickCount() : 0;
    const int total = DrawAward();
    m_plan = MakePlan(picksFirst ? earlyPicks : DrawPickCount(), total);
    return total;
}

int CPickBonus::DrawPickCount() {
    const SPickRules& rules = m_picks.rules;
    return DrawBetween(rules.minPicks, rules.maxPicks, rules.generator);
}

int CPickBonus::DrawAward() {
    return DrawBonusAward(m_picks.rules.rounds, m_picks.rules.timesLines);
}

SPickPlan CPickBonus::MakePlan(int picks, int total) {
    return PlanPicks(m_picks.rules, static_cast<int>(m_picks.items.size()), picks, total);
}

void CPickBonus::BuildStage() {
    if (m_picks.boardBeforeIntro)
        BuildBoard();
}

void CPickBonus::BeginIntro() {
    CBonusScreen::BeginIntro();
    if (m_picks.promptStart == ePromptStart::kWithIntro)
        Prompt().Show();
}

void CPickBonus::BeginPlay() {
    if (!m_picks.boardBeforeIntro)
        BuildBoard();
    if (m_picks.promptStart == ePromptStart::kWithBoard)
        Prompt().Show();
    if (m_picks.pulse.startsWithBoard) {
        for (SBoardItem& item : m_items)
            Pulse(item);
    }
    if (m_picks.waits.startRound > 0)
        m_nState = kState_StartRoundEnter;
    else
        BeginChoosing();
}

// Without a wait, kState_Choose is never entered, so the items must be woken here instead of at
// its end.
void CPickBonus::BeginChoosing() {
    m_nState = m_picks.waits.choose > 0 ? kState_ChooseEnter : kState_PickEnter;
    if (m_nState == kState_PickEnter)
        WakeItems();
}

void CPickBonus::BuildBoard() {
    // The index is the size before the item is added, so it counts from 0 and matches the position
    // in m_items. The reference given to BuildItem is good only for that call, since the vector
    // may move when it grows.
    for (const SPickItem& place : m_picks.items)
        BuildItem(m_items.emplace_back(SBoardItem{.place = &place, .index = static_cast<int>(m_items.size())}));
    m_markerReveal = AddLayer(m_picks.markerReveal, {}, {});
    m_markerReveal.Hide();

    const SValueLabels& values = m_picks.values;
    // Labels are made in the plan's order, decoys included, because ValueLabel uses an item's
    // order as the index.
    for (int order = 0; order < std::ssize(m_plan.values); ++order) {
        const std::string text = std::to_string(m_plan.values[order]);
        m_valueLabels.push_back(AddHiddenLabel({.font = values.font, .z = values.z}, text));
        m_valueLabels.back().SetDecoy(m_plan.IsDecoy(order));
        if (values.logged)
            JovDebugLogInfo("%d", m_plan.values[order]);
    }
    m_marker = AddHiddenArt({.file = m_picks.marker.file, .z = m_picks.marker.z});
    // Kept off the board's list, so the total survives ClearBoard.
    if (m_picks.runningTotal)
        m_runningTotalLabel = Keep(AddLabel(*m_picks.runningTotal));
}

void CPickBonus::BuildItem(SBoardItem& item) {
    const SPickItem& place = *item.place;
    item.reveal = AddLayer(m_picks.reveal, place, place.RevealAt());
    item.reveal.SetVisible(m_picks.opening.showsUntilWaking);
    item.body = AddLayer(m_picks.body, place, place.at);
    item.glow = AddLayer(m_picks.glow, place, place.at);
    item.glow.SetOpacity(m_picks.pulse.from);
    item.prize = AddLayer(m_picks.prize, place, place.PrizeAt());
    item.prize.Hide();
}

CBonusNode CPickBonus::AddLayer(const SItemLayer& layer, const SPickItem& place, SSpot at) {
    // A layer the game does not use gives an empty node, on which the callers still call Hide,
    // SetOpacity and the like.
    if (!layer.file)
        return {};
    // The art holds only a pointer to the name, so the string has to live until AddArt returns.
    const std::string file = layer.FileOn(place);
    CBonusNode node = AddArt({.file = file.c_str(), .at = at, .anchor = layer.anchor, .z = layer.z, .fit = layer.fit});
    ScaleToItem(node, layer, place);
    return layer.staysUnderOutro ? Keep(node) : node;
}

void CPickBonus::WakeItems() {
    for (SBoardItem& item : m_items) {
        item.reveal.Hide();
        if (m_picks.idle == eIdle::kLoop)
            item.body.Loop();
        else if (m_picks.idle == eIdle::kLoopOutOfStep)
            item.body.LoopFrom(DrawBelow(kIdleStartFrames));
        // Glows that began with the board are already in a round, which a second start would cut
        // short.
        if (!m_picks.pulse.startsWithBoard)
            Pulse(item);
    }
}

// Runs one round and no more; UpdateAnims starts the next when this one is done. At 0.6 seconds
// each way a round takes 1.2 seconds.
void CPickBonus::Pulse(SBoardItem& item) {
    if (!item.glow)
        return;
    const SGlowPulse& pulse = m_picks.pulse;
    item.glow.SetOpacity(pulse.from);
    item.glow.Run(engine::act::sequence(
        {engine::act::fadeTo(pulse.seconds, pulse.to), engine::act::fadeTo(pulse.seconds, pulse.from)}));
}

// An Enter state lasts one frame and does the work due once, and most of them restart the timer
// that the state after them asks.
void CPickBonus::Play(float dt) {
    const SPickWaits& waits = m_picks.waits;
    switch (m_nState) {
    case kState_StartRoundEnter: m_nState = StartWait(kState_StartRound); break;
    case kState_StartRound:
        if (Waited(waits.startRound))
            BeginChoosing();
        break;
    case kState_ChooseEnter:
        if (m_picks.promptStart == ePromptStart::kWithChoosing)
            Prompt().Show();
        m_nState = StartWait(kState_Choose);
        break;
    case kState_Choose:
        if (Waited(waits.choose)) {
            WakeItems();
            m_nState = kState_PickEnter;
        }
        break;
    case kState_PickEnter:
        // With no prompt wait the prompt is offered in this very frame, while kState_Pick could do
        // so only in the next.
        if (waits.prompt == 0 && PicksRemain())
            OfferPick();
        m_nState = StartWait(kState_Pick);
        break;
    case kState_Pick:
        // Each finished reveal leads back through kState_PickEnter and restarts this wait. Once
        // the last pick is made the prompt stays away, though reveals may still be running.
        if (Waited(waits.prompt) && PicksRemain())
            OfferPick();
        UpdateAnims(dt);
        break;
    case kState_AnimWaitEnter:
        m_nState = kState_AnimWait;
        TakePick(m_items[m_nSelected]);
        break;
    case kState_AnimWait: UpdateAnims(dt); break;
    case kState_CollectEnter:
        m_nState = StartWait(kState_Collect);
        BeginCollect();
        break;
    case kState_Collect:
        if (Waited(CollectWait()))
            EndCollect();
        break;
    case kState_CongratsEnter: m_nState = StartWait(kState_Congrats); break;
    case kState_Congrats:
        if (Waited(waits.congrats))
            EndPicking();
        break;
    }
}

void CPickBonus::OnTouch() {
    // kState_AnimWaitEnter does not listen, so a second touch cannot replace m_nSelected before
    // the first is taken up.
    const bool listening = m_nState == kState_Pick || (m_nState == kState_AnimWait && m_picks.opening.overlaps);
    if (!listening || !PicksRemain())
        return;
    for (const SBoardItem& item : m_items) {
        if (!item.picked && IsHit(item.place->box)) {
            m_nSelected = item.index;
            m_nState = kState_AnimWaitEnter;
            return;
        }
    }
}

void CPickBonus::TakePick(SBoardItem& item) {
    if (!m_picks.promptStays)
        Prompt().Hide();
    // The order is the count before this pick, so three picks get 0, 1 and 2. It must be set
    // before StartReveal and the choice of sound, since both ask whether this item finds the
    // marker.
    item.order = m_nPicksMade++;
    item.picked = true;
    StartReveal(item);

    const SBonusSounds& sounds = Info().sounds;
    // With the flag set, the last pick has the collect sound whatever it finds; otherwise only the
    // marker brings it. A game without a collect sound falls back on the pick sound.
    const bool collects = m_picks.opening.collectSoundIfPaying ? !PicksRemain() : FindsMarker(item);
    PlaySound(collects && sounds.collect ? sounds.collect : sounds.pick);
}

// Null when the item's body plays the reveal.
const SItemLayer* CPickBonus::RevealLayer(const SBoardItem& item) const {
    if (m_picks.markerReveal.file && FindsMarker(item))
        return &m_picks.markerReveal;
    return m_picks.reveal.file ? &m_picks.reveal : nullptr;
}

// The node that plays the reveal. For the marker's own reveal this is right only after StartReveal
// has swapped it into the item.
CBonusNode& CPickBonus::Actor(SBoardItem& item) const {
    return RevealLayer(item) ? item.reveal : item.body;
}

// Relies on the order of eLeaves. At kWhenRevealed the layers due at kWhenPicked are hidden too,
// which is how the actor, spared at the pick because it is still playing, goes away in the end.
void CPickBonus::HideLayers(SBoardItem& item, eLeaves moment) {
    const auto hideIfDue = [&](CBonusNode& node, const SItemLayer& layer) {
        const bool stillPlaying = moment == eLeaves::kWhenPicked && &node == &Actor(item);
        if (layer.leaves <= moment && !stillPlaying)
            node.PutAway();
    };
    hideIfDue(item.body, m_picks.body);
    hideIfDue(item.glow, m_picks.glow);
    if (const SItemLayer* layer = RevealLayer(item))
        hideIfDue(item.reveal, *layer);
}

void CPickBonus::StartReveal(SBoardItem& item) {
    // There is a single marker reveal, built without an item, so it takes its place and scale only
    // now. The swap leaves the item's own reveal in m_markerReveal.
    if (RevealLayer(item) == &m_picks.markerReveal) {
        std::swap(item.reveal, m_markerReveal);
        item.reveal.MoveTo(item.place->RevealAt());
        ScaleToItem(item.reveal, m_picks.markerReveal, *item.place);
    }
    item.glow.StopAction();
    HideLayers(item, eLeaves::kWhenPicked);

    const SRevealInfo& opening = m_picks.opening;
    CBonusNode& actor = Actor(item);
    actor.Show();
    // The pause is part of the action, so IsActionDone waits for both: a fade of 0.5 and a pause
    // of 0.2 show the value after 0.7 seconds.
    if (opening.kind == eReveal::kFade)
        actor.Run(engine::act::sequence({engine::act::fadeOut(opening.seconds), engine::act::delay(opening.pause)}));
    else
        actor.Play();
}

bool CPickBonus::IsRevealOver(SBoardItem& item) {
    switch (m_picks.opening.kind) {
    case eReveal::kSheet: return Actor(item).HasPlayed();
    case eReveal::kFade: return Actor(item).IsActionDone();
    case eReveal::kTimer: return item.sincePick > m_picks.opening.seconds;
    case eReveal::kAtOnce: break;
    }
    return true;
}

void CPickBonus::UpdateAnims(float dt) {
    // Settled before the loop, so a reveal that ends during it does not change which glows may
    // start a round in this frame.
    const bool pulsing = m_nState == kState_Pick || !m_picks.pulse.restsDuringReveal;
    for (SBoardItem& item : m_items) {
        if (pulsing && !item.picked && item.glow.IsActionDone())
            Pulse(item);
        if (!item.picked || item.revealed)
            continue;
        item.sincePick += dt;
        if (IsRevealOver(item)) {
            item.revealed = true;
            // Reveals may overlap, so the finished ones are counted. If the second and third of
            // three end in the same frame, the first sets kState_PickEnter and the other then
            // overrides it with kState_CollectEnter.
            m_nState = ++m_nRevealed == m_plan.picks ? kState_CollectEnter : kState_PickEnter;
            FinishReveal(item);
        }
    }
}

void CPickBonus::FinishReveal(SBoardItem& item) {
    HideLayers(item, eLeaves::kWhenRevealed);
    item.prize.Show();
    const SPickItem& place = *item.place;
    // The marker stands in place of a value and adds nothing to the running total.
    if (FindsMarker(item)) {
        m_marker.SetScale(m_picks.marker.scale.On(place));
        m_marker.ShowAt(place.ValueAt() + m_picks.marker.offset);
        return;
    }
    CBonusNode& label = ValueLabel(item);
    label.SetScale(m_picks.values.scale.On(place));
    label.ShowAt(place.ValueAt());
    m_runningTotal += m_plan.values[item.order];
    m_runningTotalLabel.SetNumber(m_runningTotal);
}

void CPickBonus::BeginCollect() {
    Prompt().Hide();
    // Leftover items continue the numbering: with 3 picks among 5 items they get orders 3 and 4.
    // The plan must hold a value for each of them, as ValueLabel does not check its index.
    int order = m_plan.picks;
    for (SBoardItem& item : m_items) {
        if (m_picks.pulse.freezesAtEnd)
            item.glow.StopAction();
        if (!item.picked) {
            item.order = order++;
            ShowDecoy(item);
        }
    }
}

void CPickBonus::ShowDecoy(SBoardItem& item) {
    const SValueLabels& values = m_picks.values;
    if (values.decoyHidesItem)
        item.body.PutAway();
    CBonusNode& label = ValueLabel(item);
    label.SetScale(values.decoyScale.value_or(values.scale).On(*item.place));
    label.ShowAt(item.place->ValueAt());
}

void CPickBonus::EndCollect() {
    if (m_picks.waits.congrats > 0)
        m_nState = kState_CongratsEnter;
    else
        EndPicking();
}

void CPickBonus::EndPicking() {
    // Kept nodes, such as the running total, stay on the screen.
    if (m_picks.boardLeavesEarly)
        ClearBoard();
    EndPlay();
}
