// The rows of the four lobbies.
#include "state/Catalogue.h"

namespace {

// The texts are shared: a row keeps only a pointer, so an edit here shows for every machine that
// names the text. Each '\n' ends a line.
constexpr char kTwoWilds[] = "5x3 reel size!\nTwo wild symbols\nFree spin multiplier\n";
// The two literals are joined into one string, so its lines break at each '\n' and not where the
// source does.
constexpr char kRisingMultipliers[] = "5x3 reel size!\nWild, Freespin and Bonus symbols\n"
                                      "Bonus is a Line Win, not a Scatter Win\nIncreasing freespin multipliers\n";
// The extra '\n' adds an empty line in place of the multiplier line, so this text has four lines
// like the ones before and after it.
constexpr char kLineBonus[] = "5x3 reel size!\nWild, Freespin and Bonus symbols\n"
                              "Bonus is a Line Win, not a Scatter Win\n\n";
constexpr char kFixedMultiplier[] = "5x3 reel size!\nWild, Freespin and Bonus symbols\n"
                                    "Bonus is a Line Win, not a Scatter Win\nFreespin multiplier\n";
// Padded in the same way, to three lines like kTwoWilds. GetMachineInfoText also falls back on
// this text.
constexpr char kPlainSlot[] = "5x3 reel size!\nWild, Freespin and Bonus symbols\n\n";
constexpr char kPickTheWild[] = "5x3 reel size!\nYou choose what's wild on every spin\nFreespin and Bonus symbols\n";
// Padded to two lines, as many as kKeno has.
constexpr char kVideoPoker[] = "Video Poker!\n\n";
constexpr char kKeno[] = "Choose 2 to 10 numbers\n20 balls, 80-number Keno board\n";

// Makes a machine that can be played from the start. The fields not named here keep their
// defaults, so locked and lockShown are false. builtIn makes SetGameFolders look among the app's
// assets, which is why the row can begin as installed. The named fields must stay in the order in
// which sGameInfo declares them, or this will not compile.
constexpr sGameInfo BuiltIn(const char* code, const char* title, eGameScene scene, const char* features) {
    return {.code = code, .title = title, .gameScene = scene, .features = features, .builtIn = true, .installed = true};
}

// Makes a machine that begins locked and not installed. lockShown starts out true together with
// locked, because it records that the lobby still has a lock picture to take away. builtIn stays
// false, so SetGameFolders uses the download folder.
constexpr sGameInfo Download(const char* code, const char* title, eGameScene scene, const char* features) {
    return {.code = code, .title = title, .gameScene = scene, .features = features, .locked = true, .lockShown = true};
}

} // namespace

// A row's index is its identity: g_nCurrentGame and g_nGameOrder hold such indices, so Maldoravi
// is 0 and Kobbel is 1. The built-in machine must stay first, because ResetInstallFlags passes
// over row 0 of each table. The number of rows must equal kNumSlotGames: more would not compile,
// and fewer would leave rows with a null code, which the text comparison in FindInLobby cannot
// take. constinit fills the table before any code runs, yet the rows stay writable for their
// flags.
constinit sGameInfo g_sGameInfo[kNumSlotGames] = {
    BuiltIn("mx", "Maldoravi", kScene_MaldoraviGame, kFixedMultiplier),
    Download("kq", "Kobbel", kScene_KobbelGame, kTwoWilds),
    Download("qj", "Quarrendel", kScene_QuarrendelGame, kRisingMultipliers),
    Download("ew", "Eldwinter", kScene_EldwinterGame, kFixedMultiplier),
    Download("rq", "Rusquell", kScene_RusquellGame, kTwoWilds),
    Download("ow", "Orvistane 2", kScene_Orvistane2Game, kFixedMultiplier),
    Download("hz", "Haskenrue", kScene_HaskenrueGame, kFixedMultiplier),
    Download("lv", "Lustrevale", kScene_LustrevaleGame, kTwoWilds),
    Download("sb", "Sabrovene", kScene_SabroveneGame, kRisingMultipliers),
    Download("wv", "Wistaval", kScene_WistavalGame, kRisingMultipliers),
    Download("my", "Mistryn", kScene_MistrynGame, kFixedMultiplier),
    Download("gx", "Glissander", kScene_GlissanderGame, kRisingMultipliers),
    Download("pw", "Pellowick", kScene_PellowickGame, kLineBonus),
    Download("nb", "Nemblart", kScene_NemblartGame, kTwoWilds),
    Download("kr", "Crestomir", kScene_CrestomirGame, kFixedMultiplier),
    Download("fz", "Ferrimund", kScene_FerrimundGame, kRisingMultipliers),
    Download("ev", "Estovarre", kScene_EstovarreGame, kLineBonus),
    Download("ub", "Umbravine", kScene_UmbravineGame, kRisingMultipliers),
    Download("qm", "Quillmont", kScene_QuillmontGame, kFixedMultiplier),
    Download("sf", "Saffrowel", kScene_SaffrowelGame, kFixedMultiplier),
    Download("cq", "Cantivar", kScene_CantivarGame, kFixedMultiplier),
    Download("km", "Kelmaro", kScene_KelmaroGame, kTwoWilds),
    Download("nq", "Nantreve", kScene_NantreveGame, kRisingMultipliers),
    Download("hb", "Hobrevant", kScene_HobrevantGame, kFixedMultiplier),
    Download("ik", "Iskarelle", kScene_IskarelleGame, kTwoWilds),
    Download("ys", "Ysmeralt", kScene_YsmeraltGame, kLineBonus),
    Download("nv", "Nauvelline", kScene_NauvellineGame, kRisingMultipliers),
    Download("ot", "Oltramesh", kScene_OltrameshGame, kLineBonus),
    Download("ln", "Loranthe", kScene_LorantheGame, kFixedMultiplier),
    Download("jv", "Jorvellan", kScene_JorvellanGame, kTwoWilds),
    Download("hy", "Halcyrin", kScene_HalcyrinGame, kFixedMultiplier),
    Download("dv", "Darnevo", kScene_DarnevoGame, kRisingMultipliers),
    Download("cv", "Corvamine", kScene_CorvamineGame, kTwoWilds),
    Download("bz", "Brisotel", kScene_BrisotelGame, kRisingMultipliers),
    Download("sy", "Sorrelmay", kScene_SorrelmayGame, kLineBonus),
    Download("dr", "Drumwallow", kScene_DrumwallowGame, kRisingMultipliers),
    Download("ov", "Orvistane", kScene_OrvistaneGame, kFixedMultiplier),
    Download("pn", "Pomerant", kScene_PomerantGame, kRisingMultipliers),
    Download("tj", "Tovinder", kScene_TovinderGame, kFixedMultiplier),
    Download("dr2", "Drumwallow 2", kScene_Drumwallow2Game, kLineBonus),
    Download("fl", "Flandrise", kScene_FlandriseGame, kRisingMultipliers),
    Download("mw", "Marrowby", kScene_MarrowbyGame, kFixedMultiplier),
    Download("tq", "Thornquay", kScene_ThornquayGame, kRisingMultipliers),
    Download("qd", "Quendrel", kScene_QuendrelGame, kLineBonus),
    Download("tz", "Tressomel", kScene_TressomelGame, kFixedMultiplier),
    Download("bq", "Berenquist", kScene_BerenquistGame, kFixedMultiplier),
    Download("gv", "Gorvanel", kScene_GorvanelGame, kTwoWilds),
    Download("gw", "Gandrowe", kScene_GandroweGame, kRisingMultipliers),
    Download("pz", "Pashmiri", kScene_PashmiriGame, kLineBonus),
    Download("wd", "Wendaril", kScene_WendarilGame, kRisingMultipliers),
    Download("fv", "Ferndoval", kScene_FerndovalGame, kPlainSlot),
    Download("mz", "Moldravin", kScene_MoldravinGame, kPlainSlot),
    Download("vt", "Vostrani", kScene_VostraniGame, kTwoWilds),
    Download("wm", "Welmistra", kScene_WelmistraGame, kFixedMultiplier),
    Download("vh", "Veshanni", kScene_VeshanniGame, kPlainSlot),
    Download("rj", "Rindlewort", kScene_RindlewortGame, kFixedMultiplier),
    Download("zp", "Zephrandel", kScene_ZephrandelGame, kFixedMultiplier),
    Download("az", "Alvastine", kScene_AlvastineGame, kPlainSlot),
};

// Searched after the slots: for "blq", GetGameIndexByName finds nothing in lobby 0, then stores
// lobby 1 and answers row 1. A code may have at most 10 characters, the room in
// g_szCurrentGamePreview.
constinit sGameInfo g_sSkillGameInfo[kNumPickTheWildGames] = {
    Download("ptc", "Pentrocle", kScene_PentrocleGame, kPickTheWild),
    Download("blq", "Bellquarry", kScene_BellquarryGame, kPickTheWild),
    Download("ygt", "Yarrowgate", kScene_YarrowgateGame, kPickTheWild),
};

// The code is both search key and asset folder, so Quarrendel Poker needs one of its own, "qp",
// beside the slot machine's "qj".
constinit sGameInfo g_sPokerGameInfo[kNumPokerGames] = {
    Download("qp", "Quarrendel Poker", kScene_QuarrendelPokerGame, kVideoPoker),
    Download("tb", "Tamberlyn", kScene_TamberlynGame, kVideoPoker),
};

// The only machine outside the slots that starts unlocked and installed. A second row needs a
// larger kNumKenoGames.
constinit sGameInfo g_sKenoGameInfo[kNumKenoGames] = {
    BuiltIn("dq", "Dorrimaw", kScene_DorrimawGame, kKeno),
};

// Takes a row of the current lobby. A display position has to go through g_nGameOrder first.
const char* GetMachineInfoText(int row) {
    // At the doors the lobby has 0 entries, so this check fails for every row and the null table
    // is never indexed.
    if (row >= 0 && row < GetMaxGameEntries(kLobby_Current))
        return GetGameInfo(kLobby_Current)[row].features;
    // A row out of range still gets a general text in the slots. In the other lobbies, and at the
    // doors, the answer is null and the caller must be ready for it.
    return g_nCurrentLobby == kLobby_Slots ? kPlainSlot : nullptr;
}
