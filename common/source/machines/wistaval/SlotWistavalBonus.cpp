// Clams open on pearls. The best value of a board lies on a black one, and one shell, never the player's, is empty.
#include "machines/wistaval/SlotWistaval.h"

#include "framework/core/JovDebug.h"
#include "machines/bonus/shrinking/ShrinkingPlans.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr int kShells = 12;
constexpr int kEmptyShell = kShells - 1;
constexpr int kBlackPearlValue = 150;
constexpr int kDecoyLimitUnderBlackPearl = 125;

// clang-format off
constexpr SSpot kBoards[] = {
    {97, 134}, {307, 134}, {517, 134}, {727, 134}, {97, 299}, {307, 299}, {517, 299}, {727, 299}, {97, 464}, {307, 464}, {517, 464}, {727, 464},
    {97, 134}, {307, 134}, {517, 134}, {727, 134}, {202, 299}, {412, 299}, {622, 299}, {97, 464}, {307, 464}, {517, 464}, {727, 464},
    {202, 134}, {412, 134}, {622, 134}, {97, 299}, {307, 299}, {517, 299}, {727, 299}, {202, 464}, {412, 464}, {622, 464},
    {202, 134}, {412, 134}, {622, 134}, {202, 299}, {412, 299}, {622, 299}, {202, 464}, {412, 464}, {622, 464},
    {202, 134}, {412, 134}, {622, 134}, {202, 299}, {622, 299}, {202, 464}, {412, 464}, {622, 464},
    {307, 134}, {517, 134}, {202, 299}, {412, 299}, {622, 299}, {307, 464}, {517, 464},
    {202, 134}, {622, 134}, {202, 299}, {622, 299}, {202, 464}, {622, 464},
    {202, 134}, {622, 134}, {412, 299}, {202, 464}, {622, 464},
    {307, 217}, {517, 217}, {307, 382}, {517, 382},
    {202, 299}, {412, 299}, {622, 299},
    {308, 299}, {518, 299},
    {412, 299},
};
// clang-format on

constexpr SShrinkingInfo kGame = {
    .mostRounds = 9,
    .boards = kBoards,
    .slots = kShells,
    .gatherAt = {412, 299},
    .box = {0, 0, 200, 200},
    .anchor = kTopLeft,
    .closed = "wv_bonus_clam_idle.plist",
    .opening = "wv_bonus_clam_open_pearl_white.plist",
    .shuffleSound = "wv_bonus_clam_shuffle.ogg",
};
constexpr const char* kOtherSounds[] = {kGame.shuffleSound};

} // namespace

constexpr SBonusInfo g_sWV_Bonus = {
    .gameScene = kScene_WistavalGame,
    .scene = CSlotWistavalBonus::scene,
    .background = "wv_bonus_background.jpg",
    .sounds = {.intro = "wv_bonus_intro.ogg",
               .loop = "wv_bonus_music.ogg",
               .pick = "wv_bonus_clam_picked.ogg",
               .collect = "wv_bonus_clam_collect.ogg",
               .outro = "wv_bonus_outro.ogg",
               .others = kOtherSounds},
    .intro = {.kind = eIntro::kSheet, .art = {"wv_bonus_intro.plist"}, .hold = 3},
    .prompt = {"wv_bonus_pick_a_shell.png", {512, 0}, kTopCentre},
    .outro = {.art = {"wv_bonus_outro.png"},
              .amountY = 360,
              .formulaY = 478,
              .shade = 0,
              .seconds = 5,
              .staysToTheEnd = true,
              .groupsDigits = false},
};

CSlotWistavalBonus::CSlotWistavalBonus() : CShrinkingBonus(g_sWV_Bonus, kGame), m_shellOrder(kShells) {}

void CSlotWistavalBonus::BuildBoard() {
    CShrinkingBonus::BuildBoard();
    m_blackPearl = AddHiddenArt({.file = "wv_bonus_clam_open_pearl_black.plist", .anchor = kTopLeft, .z = kZSpecial});
    m_collect = AddHiddenArt({.file = "wv_bonus_clam_open_collect.plist", .anchor = kTopLeft, .z = kZSpecial});
}

const char* CSlotWistavalBonus::OpeningSheet(int index) const {
    return index == kEmptyShell ? "wv_bonus_clam_open_empty.plist" : kGame.opening;
}

// In the last round the empty shell stays off the board.
std::vector<int> CSlotWistavalBonus::PlanRound() {
    std::iota(m_shellOrder.begin(), m_shellOrder.end(), 0);
    m_nEmptySlot = kEmptyShell;
    if (!IsLastRound()) {
        MoveEmptyShell(DrawBelow(BoardSize()));
        JovDebugLogInfo("Empty Shell will be seen at %d\n", m_nEmptySlot);
    }

    if (RoundAmount() >= kBlackPearlValue)
        return DrawRoundDecoys(kShells, kDecoyLimitUnderBlackPearl);
    std::vector<int> decoys = DrawRoundDecoys(kShells, LargestAmount());
    if (std::ranges::max(decoys) <= kBlackPearlValue)
        decoys[DrawBelow(BoardSize())] = kBlackPearlValue;
    return decoys;
}

void CSlotWistavalBonus::MoveEmptyShell(int slot) {
    std::swap(m_shellOrder[m_nEmptySlot], m_shellOrder[slot]);
    m_nEmptySlot = slot;
}

void CSlotWistavalBonus::OnPick() {
    if (Selected() == m_nEmptySlot)
        MoveEmptyShell((Selected() + 1) % BoardSize());
    m_nBlackPearlSlot = FindBlackPearl();
}

// It may lie on a slot that has left the board, and then nobody sees it.
int CSlotWistavalBonus::FindBlackPearl() const {
    if (RoundAmount() >= kBlackPearlValue)
        return Selected();
    int best = -1;
    for (int slot = 0; slot < kShells; ++slot) {
        if (slot != Selected() && slot != m_nEmptySlot && (best < 0 || Decoys()[slot] > Decoys()[best]))
            best = slot;
    }
    return best;
}

CBonusNode& CSlotWistavalBonus::OpeningAt(int slot) {
    if (slot == Selected() && IsLastRound())
        return m_collect;
    return slot == m_nBlackPearlSlot ? m_blackPearl : CShrinkingBonus::OpeningAt(m_shellOrder[slot]);
}

void CSlotWistavalBonus::BeginGathering() {
    m_blackPearl.Hide();
    CShrinkingBonus::BeginGathering();
}
