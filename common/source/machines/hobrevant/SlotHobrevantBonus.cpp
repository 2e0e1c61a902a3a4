// Four rows of orbs. The upper two are dark until every one of the lower has been picked.
#include "machines/hobrevant/SlotHobrevant.h"

#include "framework/core/JovRandom.h"
#include "framework/core/JovString.h"
#include "framework/slots/JovMathModel.h"
#include "state/Globals.h"

namespace {

constexpr const char* kCashSound = "hb_bonus_cash.ogg";
constexpr const char* kUnlockSound = "hb_bonus_extra_orbs.ogg";
constexpr const char* kOtherSounds[] = {kCashSound, kUnlockSound};

// The top left corners of the first row, which arches. The others follow below it.
constexpr SSpot kTopRow[] = {{60, 100}, {173, 84}, {286, 71}, {399, 65}, {513, 65}, {626, 71}, {739, 84}, {852, 100}};
constexpr int kColumns = std::size(kTopRow);
constexpr int kRowPitch = 137;
constexpr float kOrbWidth = 100;
constexpr float kOrbHeight = 130;
constexpr int kBackgrounds = 2;

constexpr int kZBehindOrbs = 100;
constexpr int kZOrb = 220;
constexpr int kZValue = 300;
constexpr int kZNewOrbs = 310;
constexpr float kValueScale = 0.7f;
constexpr engine::Color kLockedTint = {50, 50, 50};
constexpr SSpot kBannerAt = {512, 200};

constexpr float kChooseWait = 0.6f;
constexpr float kPromptWait = 0.6f;
constexpr float kOrbFade = 0.4f;
constexpr float kNewOrbsFade = 3;
// Not shorter than kNewOrbsFade, so news begun before collecting has faded, and the unlocking
// orb's prize is seen, before the play ends.
constexpr float kCollectWait = 3;

// Which of the four pictures each orb shows. Every game shuffles what the last one left.
std::array<int, kOrbs> g_orbKinds = {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4,
                                     1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4};

// Orb 19 is in column 3 of row 2, so its corner is at 399, 65 + 2 * 137, which is 399, 339.
SSpot CornerOf(int orb) {
    return kTopRow[orb % kColumns] + SSpot{0, kRowPitch * (orb / kColumns)};
}

} // namespace

constexpr SBonusInfo g_sHB_Bonus = {
    .gameScene = kScene_HobrevantGame,
    .scene = CSlotHobrevantBonus::scene,
    .needsArt = true,
    .bannersBeforehand = true,
    .sounds = {.intro = "hb_bonus_intro.ogg",
               .loop = "hb_bonus_loop.ogg",
               .pick = "hb_bonus_pick.ogg",
               .collect = "hb_bonus_collect.ogg",
               .outro = "hb_bonus_outro.ogg",
               .others = kOtherSounds},
    .intro = {.art = {"hb_bonus_intro.png", kBannerAt}},
    .prompt = {"hb_bonus_choose_prizes.png", {512, 656}, kTopCentre},
    .outro = {.art = {"hb_bonus_outro.png"},
              .amountY = 472,
              .formulaY = 596,
              .shade = 0,
              .seconds = 5,
              .staysToTheEnd = true},
};

SDesignRect CSlotHobrevantBonus::OrbBox(int orb) {
    const SSpot corner = CornerOf(orb);
    return {static_cast<float>(corner.x), static_cast<float>(corner.y), kOrbWidth, kOrbHeight};
}

// Must run before BuildStage, which reads the shuffled kinds and the plan. PlanOrbs may shift 100
// between the levels but keeps their sum, so the amount returned here agrees with the total it
// deals from.
int CSlotHobrevantBonus::Settle() {
    JovShuffleArray(kOrbs, g_orbKinds.data());
    const int first = g_pCurrentMathModel->GetBonusWin(g_nBonusWinCount, 1, -1);
    const int second = g_pCurrentMathModel->GetBonusWin(g_nBonusWinCount, 2, -1);
    m_plan = PlanOrbs(first, second);
    m_hasSecondLevel = second > 0;
    return first + second;
}

void CSlotHobrevantBonus::BuildStage() {
    const std::string background = JovFormat("hb_bonus_background_%d.png", DrawBelow(kBackgrounds) + 1);
    AddBackground(background.c_str());

    for (int index = 0; index < kOrbs; ++index) {
        SOrb& orb = m_orbs[index];
        const std::string file = JovFormat("hb_bonus_pick%d.png", g_orbKinds[index]);
        // Indices 0 to 15 are the upper two rows. They start locked even when there is no second
        // level, and then stay so.
        orb = {.box = OrbBox(index),
               .kind = g_orbKinds[index],
               .picture = Keep(AddArt({.file = file.c_str(), .at = CornerOf(index), .anchor = kTopLeft, .z = kZOrb})),
               .locked = index < kOrbsPerLevel};
        if (orb.locked)
            orb.picture.SetColor(kLockedTint);
    }
    // Labels go by order of picking, not by orb, so the plan must have a value for each of the 32.
    // The marker's place gets a label too, but it is not shown.
    for (int order = 0; order < kOrbs; ++order) {
        CBonusNode& label = m_valueLabels[order] = AddHiddenLabel({.scale = kValueScale, .z = kZValue});
        label.SetNumber(m_plan.values[order]);
        label.SetDecoy(m_plan.IsDecoy(order));
    }
    m_marker = AddHiddenArt({.file = "hb_bonus_collect.png", .z = kZBehindOrbs});
    m_newOrbs = AddHiddenArt({.file = "hb_bonus_neworbs.png", .anchor = kTopCentre, .z = kZNewOrbs});
}

void CSlotHobrevantBonus::BeginPlay() {
    Prompt().Show();
}

// Each Enter state lasts for one call: it does its step and hands on to the next state.
void CSlotHobrevantBonus::Play(float) {
    switch (m_nState) {
    case kState_ChooseEnter: m_nState = StartWait(kState_Choose); break;
    case kState_Choose:
        if (Waited(kChooseWait))
            m_nState = kState_PickEnter;
        break;
    case kState_PickEnter: m_nState = StartWait(kState_Pick); break;
    case kState_Pick:
        if (Waited(kPromptWait) && PicksRemain())
            Prompt().Show();
        // Orbs touched in quick succession can still be fading after an earlier one has brought
        // the state back to Pick, so they are followed here too.
        UpdateAnims();
        break;
    case kState_AnimWaitEnter:
        TakePick(*m_selected);
        m_nState = kState_AnimWait;
        break;
    case kState_AnimWait: UpdateAnims(); break;
    case kState_CollectEnter:
        PlaySound(Info().sounds.collect);
        Prompt().Hide();
        ShowDecoys();
        m_nState = StartWait(kState_Collect);
        break;
    case kState_Collect:
        // A few quick picks can end the round while the unlock news is still fading, so it is
        // followed here. UpdateAnims must not be called instead: ShowDecoys has given every orb an
        // order, so the leftover ones could pass for new picks and send the state back to
        // PickEnter.
        UpdateExtraOrbUnlockAnims();
        if (Waited(kCollectWait))
            EndPlay();
        break;
    }
}

void CSlotHobrevantBonus::OnTouch() {
    // Touches are refused in AnimWaitEnter, so m_selected holds until TakePick has used it. Once
    // the last pick is made, PicksRemain refuses any more.
    if ((m_nState != kState_Pick && m_nState != kState_AnimWait) || !PicksRemain())
        return;
    for (SOrb& orb : m_orbs) {
        if (!orb.locked && !orb.IsPicked() && IsHit(orb.box)) {
            m_selected = &orb;
            m_nState = kState_AnimWaitEnter;
            return;
        }
    }
}

void CSlotHobrevantBonus::TakePick(SOrb& orb) {
    Prompt().Hide();
    // The first pick gets 0 and the sixteenth 15, so prizes follow the order of picking, whichever
    // orb is touched.
    orb.order = m_nPicksMade++;
    orb.picture.Run(engine::act::fadeOut(kOrbFade));
    PlaySound(Info().sounds.pick);
}

// Reveals each picked orb once its fade is done. The count of reveals, not the marker, ends the
// round, so no picked orb is still fading when collecting starts.
void CSlotHobrevantBonus::UpdateAnims() {
    // Comes first so that m_unlockOrb is set before the loop decides whether an orb may show its
    // value at once.
    UpdateExtraOrbUnlockAnims();
    for (SOrb& orb : m_orbs) {
        if (!orb.IsPicked() || orb.revealed || !orb.picture.IsActionDone())
            continue;
        orb.revealed = true;
        if (m_plan.IsMarker(orb.order))
            m_marker.ShowAt(CentreOf(orb.box));
        else if (&orb != m_unlockOrb)
            ShowValue(orb);

        if (++m_nRevealed == m_plan.picks) {
            m_nState = kState_CollectEnter;
        } else {
            PlaySound(kCashSound);
            m_nState = kState_PickEnter;
        }
    }
}

// The orb that unlocks the others shows its own prize only when the news has faded.
void CSlotHobrevantBonus::UpdateExtraOrbUnlockAnims() {
    // The upper orbs are still locked when the sixteenth pick is made, so no touch can have moved
    // m_selected on from that orb.
    if (m_hasSecondLevel && !m_unlockOrb && m_nPicksMade >= kOrbsPerLevel)
        Unlock();
    // Repeats on each call after the fade, putting the same label in the same place.
    if (m_unlockOrb && m_newOrbs.IsActionDone())
        ShowValue(*m_unlockOrb);
}

void CSlotHobrevantBonus::Unlock() {
    m_unlockOrb = m_selected;
    const SSpot centre = CentreOf(m_unlockOrb->box);
    m_newOrbs.ShowAt(centre);
    m_newOrbs.Run(engine::act::fadeOut(kNewOrbsFade));
    for (SOrb& orb : m_orbs) {
        orb.locked = false;
        orb.picture.SetColor(engine::kWhite);
    }

    const std::string burst = JovFormat("hb_orb_win_%d.plist", m_unlockOrb->kind);
    AddArt({.file = burst.c_str(), .at = centre, .z = kZBehindOrbs}).Play();
    PlaySound(kUnlockSound);

    // The second round is announced just as the first was.
    const SBonusIntro& intro = Info().intro;
    AddArt({.file = "hb_bonus_round.png", .at = intro.from})
        .Run(engine::act::sequence({engine::act::moveTo(intro.enter, ToScreen(kBannerAt)),
                                    engine::act::delay(intro.hold), engine::act::fadeOut(intro.fade)}));
}

void CSlotHobrevantBonus::ShowValue(const SOrb& orb) {
    m_valueLabels[orb.order].ShowAt(CentreOf(orb.box));
}

// Hands out orders from the pick count upwards to the orbs left over. After 10 picks with no
// second level, the locked upper sixteen take 10 to 25 and stay dark, while the six lower ones
// show 26 to 31.
void CSlotHobrevantBonus::ShowDecoys() {
    int order = m_plan.picks;
    for (SOrb& orb : m_orbs) {
        if (orb.IsPicked())
            continue;
        orb.order = order++;
        if (!orb.locked) {
            orb.picture.Hide();
            ShowValue(orb);
        }
    }
}
