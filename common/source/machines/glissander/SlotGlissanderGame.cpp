/*
 * Describes the card machine's symbols, math model and reels, and links its archery bonus.
 */
#include "machines/glissander/SlotGlissander.h"

#include "math/MathModels.h"

// The plist symbols play frames on a win, while the still pictures pulse or turn.
constexpr sSymbolInfo g_sGX_SymbolInfo[] = {
    {"RED SEVEN", "gx_sym_red_seven.png", kWinPulse},
    {"BLUE SEVEN", "gx_sym_blue_seven.png", kWinPulse},
    {"ACE", "gx_sym_ace.png", kWinTurn},
    {"KING", "gx_sym_king.png", kWinPulse},
    {"QUEEN", "gx_sym_queen.png", kWinPulse},
    {"SPADE", "gx_sym_spade.png", kWinTurn},
    {"HEART", "gx_sym_heart.png", kWinTurn},
    {"DIAMOND", "gx_sym_diamond.png", kWinTurn},
    {"CLUB", "gx_sym_club.png", kWinTurn},
    {"BONUS", "gx_sym_bonus.plist", kWinFrames},
    {"WILD JOKER", "gx_sym_wild.plist", kWinFrames, 1, ""},
    {"FREESPINS", "gx_sym_free_spins.plist", kWinFrames},
};

// Background and help pages are both set to jpg here; changing the format of either set of
// pictures means changing its entry.
constexpr SMachineInfo g_sGX_Machine = {
    .code = "GX",
    .gameScene = kScene_GlissanderGame,
    .model = &g_pMathModel_WV,
    .backgroundType = "jpg",
    .reels = {.x = 142, .y = 174},
    .symbols = g_sGX_SymbolInfo,
    .help = {.pageType = "jpg"},
    .bonus = &g_sGX_Bonus,
};
