/*
 * Describes Kobbel to the shared machine code: fourteen symbols, and a record that also names the
 * picture scene used in place of a bonus.
 */
#include "machines/kobbel/SlotKobbel.h"

#include "math/MathModels.h"

// BIG WIN has a null file. Where a row gives a sound, the 1 before it must be written out, since
// positional initialisers cannot leave a gap.
constexpr sSymbolInfo g_sKQ_SymbolInfo[] = {
    {"GOLDEN RETRIEVER", "kq_sym_golden_retriever_wild.plist", kWinFrames, 1, "kq_sym_grwild.ogg"},
    {"BIG WIN", nullptr, kWinBlink},
    {"JACK RUSSELL", "kq_sym_jack_russell_wild.plist", kWinFrames, 1, "kq_sym_jrterrier.ogg"},
    {"KOBBEL LOGO", "kq_sym_kobbel_logo.png", kWinPulse, 1, "kq_sym_logo.ogg"},
    {"BOXER", "kq_sym_boxer.png", kWinFade},
    {"GERMAN SHEPHERD", "kq_sym_german_shepherd.png", kWinSlowFade, 1, "kq_sym_german.ogg"},
    {"YORKIE PUP", "kq_sym_yorkie_pup.png", kWinFade, 1, "kq_sym_yorkpup.ogg"},
    {"YORKIE", "kq_sym_yorkie.png", kWinTwirl},
    {"ACE", "kq_sym_ace.png", kWinPulse},
    {"KING", "kq_sym_king.png", kWinPulse},
    {"QUEEN", "kq_sym_queen.png", kWinTurn},
    {"JACK", "kq_sym_jack.png", kWinPulse},
    {"TEN", "kq_sym_ten.png", kWinTurn},
    {"FREESPINS", "kq_sym_free_spins.plist", kWinFrames, 1, "kq_sym_free_spin.ogg"},
};

// The placeholder field takes the function that makes the scene, not a bonus record, so the bonus
// field stays unset.
constexpr SMachineInfo g_sKQ_Machine = {
    .code = "KQ",
    .gameScene = kScene_KobbelGame,
    .model = &g_pMathModel_RQ,
    .reels = {.x = 144, .y = 172},
    .respinSounds = {.stem = "rq_respin", .shared = true},
    .symbols = g_sKQ_SymbolInfo,
    .help = {.pageType = "jpg"},
    .placeholderBonus = CSlotKobbelBonus::scene,
};
