// Three bowls of porridge, then three chairs, then three beds, for as long as the picks last.
#include "machines/veshanni/SlotVeshanni.h"

#include "framework/core/JovString.h"

namespace {

struct SItemPlace {
    SDesignRect box; // the picture's top left corner is this one's
    SSpot valueAt;
};

struct SRound {
    const char* background = nullptr;
    const char* item = nullptr; // what its prompt and its pictures are named after
    SItemPlace places[CSlotVeshanniBonus::kItemsPerRound];
};

// The item's name becomes part of its file names, so "chair" asks for vh_bonus_choose_chair.png,
// vh_bonus_chair_1.png and vh_bonus_chair_1_glow.png.
constexpr SRound kRounds[] = {
    {"vh_bonus_background_1.png",
     "porridge",
     {{{49, 355, 256, 256}, {170, 480}}, {{357, 300, 304, 304}, {502, 480}}, {{693, 300, 304, 304}, {842, 480}}}},
    {"vh_bonus_background_2.png",
     "chair",
     {{{78, 488, 256, 256}, {200, 616}}, {{384, 444, 256, 354}, {506, 606}}, {{703, 444, 256, 354}, {820, 596}}}},
    {"vh_bonus_background_2.png",
     "bed",
     {{{33, 450, 256, 256}, {160, 608}}, {{311, 450, 328, 256}, {470, 586}}, {{665, 450, 328, 256}, {828, 574}}}},
};

// Three rounds of three items make 9, which is also the most picks, so the plan cannot outlast the
// rooms.
constexpr int kAllItems = std::size(kRounds) * CSlotVeshanniBonus::kItemsPerRound;
constexpr SPickRules kRules = {.minPicks = 2, .maxPicks = kAllItems};

constexpr int kZItem = 300;
constexpr int kZGlow = 301;
constexpr int kZValue = 400;
constexpr float kValueScale = 0.8f;

constexpr float kNextRoundWait = 2;
constexpr float kChooseWait = 0.6f;
constexpr float kPromptWait = 0.6f;
constexpr float kCollectWait = 1.2f;

} // namespace

// Background and prompt are left out, because both change with the round and are added by ShowRoom
// and BuildRound.
constexpr SBonusInfo g_sVH_Bonus = {
    .gameScene = kScene_VeshanniGame,
    .scene = CSlotVeshanniBonus::scene,
    .needsArt = true,
    .clampsFrameTime = true,
    .sounds = {.intro = "vh_bonus_intro.ogg",
               .loop = "vh_bonus_loop.ogg",
               .pick = "vh_bonus_pick.ogg",
               .collect = "vh_bonus_collect.ogg",
               .outro = "vh_bonus_outro.ogg"},
    .intro = {.art = {"vh_bonus_intro.png"}},
    .outro = {.art = {"vh_bonus_outro.png", {512, 117}, kTopCentre}, .amountY = 462, .formulaY = 604},
};

// The number of picks and the total are settled before play starts, so the player's choice of
// items affects neither. The plan covers all 9 items, which leaves values for those that stay
// unpicked.
int CSlotVeshanniBonus::Settle() {
    const int picks = DrawBetween(kRules.minPicks, kRules.maxPicks);
    const int total = DrawBonusAward();
    m_plan = PlanPicks(kRules, kAllItems, picks, total);
    return total;
}

void CSlotVeshanniBonus::BuildStage() {
    ShowRoom();
}

void CSlotVeshanniBonus::ShowRoom() {
    // The old room goes first, or the backgrounds would pile up from round to round.
    m_room.Remove();
    m_room = AddBackground(kRounds[m_nRound].background);
}

void CSlotVeshanniBonus::BuildRound() {
    ClearBoard();
    // BuildStage has already shown the first room.
    if (m_nRound > 0)
        ShowRoom();

    const SRound& round = kRounds[m_nRound];
    Prompt() = AddHiddenArt({JovFormat("vh_bonus_choose_%s.png", round.item).c_str(), {512, 0}, kTopCentre});
    for (int index = 0; index < kItemsPerRound; ++index) {
        const auto& [box, valueAt] = round.places[index];
        const SSpot corner = {static_cast<int>(box.x), static_cast<int>(box.y)};
        const auto addLayer = [&](const char* ending, int z) {
            const std::string file = JovFormat("vh_bonus_%s_%d%s.png", round.item, index + 1, ending);
            return AddArt({.file = file.c_str(), .at = corner, .anchor = kTopLeft, .z = z});
        };
        // Assigning a whole new item also puts order back to -1 and revealed to false, without
        // which the new round would start with picked items.
        m_items[index] = {
            .box = box, .valueAt = valueAt, .picture = addLayer("", kZItem), .glow = addLayer("_glow", kZGlow)};
        // The glow stays invisible until Play makes it blink.
        m_items[index].glow.SetOpacity(0);
    }
}

// The time step is ignored, since the waits are measured by StartWait and Waited.
void CSlotVeshanniBonus::Play(float) {
    switch (m_nState) {
    case kState_StartRoundEnter: m_nState = StartWait(kState_StartRound); break;
    case kState_StartRound:
        // The first round is built at once; later ones wait 2 seconds so that the last value can
        // be seen before the board is cleared.
        if (m_nRound == 0 || Waited(kNextRoundWait)) {
            BuildRound();
            m_nState = kState_ChooseEnter;
        }
        break;
    case kState_ChooseEnter: m_nState = StartWait(kState_Choose); break;
    case kState_Choose:
        if (Waited(kChooseWait)) {
            for (SItem& item : m_items)
                item.glow.Blink();
            m_nState = kState_PickEnter;
        }
        break;
    case kState_PickEnter: m_nState = StartWait(kState_Pick); break;
    case kState_Pick:
        // The wait starts again on each return to this state, so a prompt hidden by a pick comes
        // back after 0.6 seconds if the player hesitates.
        if (Waited(kPromptWait))
            Prompt().Show();
        UpdateAnims();
        break;
    case kState_AnimWaitEnter:
        // The touch only noted the item; it is taken here, and its value follows in the next call
        // through UpdateAnims.
        TakePick(*m_selected);
        m_nState = kState_AnimWait;
        break;
    case kState_AnimWait: UpdateAnims(); break;
    case kState_CollectEnter:
        ShowDecoys();
        m_nState = StartWait(kState_Collect);
        break;
    case kState_Collect:
        if (Waited(kCollectWait))
            EndPlay();
        break;
    }
}

void CSlotVeshanniBonus::OnTouch() {
    // A touch also counts while a picked item awaits its reveal. The limit on m_nPicksMade keeps
    // quick touches from taking more than the plan allows.
    if ((m_nState != kState_Pick && m_nState != kState_AnimWait) || m_nPicksMade >= m_plan.picks)
        return;
    for (SItem& item : m_items) {
        if (!item.IsPicked() && IsHit(item.box)) {
            m_selected = &item;
            m_nState = kState_AnimWaitEnter;
            return;
        }
    }
}

void CSlotVeshanniBonus::TakePick(SItem& item) {
    Prompt().Hide();
    // The order is the count before this pick. With 4 picks planned, the last one gets order 3 and
    // raises the count to 4, which selects the collect sound.
    item.order = m_nPicksMade++;
    item.glow.StopAction();
    item.glow.Hide();
    PlaySound(m_nPicksMade == m_plan.picks ? Info().sounds.collect : Info().sounds.pick);
}

void CSlotVeshanniBonus::UpdateAnims() {
    for (SItem& item : m_items) {
        // A finished blink is started again here, which keeps the unpicked items glowing.
        if (!item.IsPicked() && item.glow.IsActionDone())
            item.glow.Blink();
        if (!item.IsPicked() || item.revealed)
            continue;
        Reveal(item);
        // The end of the plan is tested before the end of the round. With 3 picks planned, the
        // third reveal goes to collecting and not to a second round; with 5, it opens the next
        // round.
        if (++m_nRevealed == m_plan.picks)
            m_nState = kState_CollectEnter;
        else
            m_nState = m_nRevealed % kItemsPerRound == 0 ? kState_StartRoundEnter : kState_PickEnter;
    }
    // The round advances after the loop, once the whole board has been handled.
    if (m_nState == kState_StartRoundEnter)
        ++m_nRound;
}

void CSlotVeshanniBonus::Reveal(SItem& item) {
    item.revealed = true;
    item.picture.Hide();
    // The order, not the item's place, selects what appears, so whichever item is picked first
    // shows the plan's first value.
    if (m_plan.IsMarker(item.order)) {
        AddArt({.file = kCollectMarker, .at = item.valueAt, .z = kZValue});
        return;
    }
    CBonusNode label = AddLabel({.at = item.valueAt, .scale = kValueScale, .z = kZValue});
    label.SetNumber(m_plan.values[item.order]);
    label.SetDecoy(m_plan.IsDecoy(item.order));
}

void CSlotVeshanniBonus::ShowDecoys() {
    Prompt().Hide();
    // Decoys take the plan's entries after the real picks. With 4 picks, the second round has one
    // item picked and the other two get orders 4 and 5. Rounds never reached are not shown.
    int order = m_plan.picks;
    for (SItem& item : m_items) {
        if (!item.IsPicked()) {
            item.order = order++;
            Reveal(item);
        }
    }
}
