// Clams open on pearls, on a board that loses one of them every round.
#include "machines/wistaval/SlotWistaval.h"

namespace {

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
    .slots = CShellRound::kShells,
    .gatherAt = {412, 299},
    .box = {0, 0, 200, 200},
    .anchor = kTopLeft,
    .closed = "wv_bonus_clam_idle.plist",
    .opening = "wv_bonus_clam_open_pearl_white.plist",
    .shuffleSound = "wv_bonus_clam_shuffle.ogg",
};
// Taken from kGame so that the file name is written just once.
constexpr const char* kOtherSounds[] = {kGame.shuffleSound};

} // namespace

// The shuffle sound belongs to none of the named sounds, so it is handed over through the list of
// others.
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

CSlotWistavalBonus::CSlotWistavalBonus() : CShrinkingBonus(g_sWV_Bonus, kGame) {}

// Both special openings are made once and stay hidden until OpeningAt hands them out. Like the
// clams they are anchored at the top left, so the same spots fit them.
void CSlotWistavalBonus::BuildBoard() {
    CShrinkingBonus::BuildBoard();
    m_blackPearl = AddHiddenArt({.file = "wv_bonus_clam_open_pearl_black.plist", .anchor = kTopLeft, .z = kZSpecial});
    m_collect = AddHiddenArt({.file = "wv_bonus_clam_open_collect.plist", .anchor = kTopLeft, .z = kZSpecial});
}

// The index is that of a shell, not of a slot. Shell 11 is the empty one, and the others open on a
// white pearl; OpeningAt translates the slot into a shell.
const char* CSlotWistavalBonus::OpeningSheet(int index) const {
    return index == CShellRound::kEmptyShell ? "wv_bonus_clam_open_empty.plist" : kGame.opening;
}

// Deal has to run before the decoys are read. The list is returned by value, so the caller's copy
// is separate from the one Pick searches later.
std::vector<int> CSlotWistavalBonus::PlanRound() {
    m_shells.Deal(BoardSize(), RoundAmount(), LargestAmount());
    return m_shells.Decoys();
}

// Relies on Pick having run in this round, as the black pearl's slot is not settled before. The
// choice falls on the collect sheet for the last pick, then on the black pearl, then on the shell
// dealt to the slot.
CBonusNode& CSlotWistavalBonus::OpeningAt(int slot) {
    if (slot == Selected() && IsLastRound())
        return m_collect;
    // The shell order matters here: with the empty shell moved to slot 4, ShellAt(4) is 11 and
    // slot 4 opens empty, while slot 11 gets shell 4 and a white pearl.
    return slot == m_shells.BlackPearlSlot() ? m_blackPearl : CShrinkingBonus::OpeningAt(m_shells.ShellAt(slot));
}

// One black pearl node serves all rounds, so it is hidden before the shells gather and is free for
// the next round.
void CSlotWistavalBonus::BeginGathering() {
    m_blackPearl.Hide();
    CShrinkingBonus::BeginGathering();
}
