/*
 * Lists the sounds that can be asked for by name, and guesses a suitable one from the name of a
 * file. A row of the cue table joins a name to the function that plays it and to its length,
 * loudness, room and tempo. KindFromName searches a file name for hints and gives the name of a
 * row, which FindCue turns into the row itself. The tables are joined only by these strings: a
 * hint whose kind matches no row compiles, and fails once FindCue is asked for it.
 */
#include "tools/bake/sound/Cues.h"

#include "tools/bake/sound/Effects.h"
#include "tools/bake/sound/Named.h"
#include "tools/bake/sound/Tunes.h"

namespace bake::sound {
namespace {

// What is heard most often is quietest, and nothing is far from anything else.
constexpr double kSoft = -28;
constexpr double kBackground = -24;
constexpr double kOrdinary = -22;
// Nearer to zero is louder. From here down to kSoft is nine decibels, and "card" goes two lower
// still.
constexpr double kProud = -19;

// Rows that give no room get the 0.25 that SCue sets.
constexpr double kDry = 0.06;

// Plain rows give name, function, seconds, loudness and perhaps room, in that order. Rows that
// loop name their fields, so that they can skip room or tempo and keep the defaults. Names must
// differ, as a search stops at the first match.
constexpr SCue kCues[] = {
    {"click", Click, 0.25, kSoft, kDry},
    {"tick", Tick, 0.15, kSoft, kDry},
    {"confirm", Confirm, 0.6, kBackground},
    {"refuse", Refuse, 0.6, kBackground},
    {"pop", PopUp, 0.3, kSoft, kDry},
    {"pop_down", PopDown, 0.3, kSoft, kDry},
    {"reel_stop", Thud, 0.3, kBackground, kDry},
    {"lever", Lever, 0.8, kBackground, kDry},
    {"coin", Coin, 0.9, kBackground},
    {"coin_burst", CoinBurst, 1.5, kBackground},
    {.name = "coin_shower", .play = CoinShower, .seconds = 4, .loudness = kBackground, .loops = true},
    {"whoosh", Whoosh, 0.7, kSoft},
    {"fall", Fall, 1.1, kOrdinary},
    {"arrow", Arrow, 0.8, kBackground},
    {"bullseye", Bullseye, 1.2, kOrdinary},
    {"card", Card, 0.25, kSoft - 2, kDry},
    {"shuffle", Shuffle, 1.5, kSoft},
    {"ball", Ball, 0.35, kSoft, kDry},
    {"tumble", Tumble, 1, kSoft, kDry},
    {.name = "wheel_spin", .play = WheelSpin, .seconds = 7.5, .loudness = kSoft, .room = kDry, .loops = true},
    {"wheel_slow", WheelSlowing, 2.5, kSoft, kDry},
    {"wheel_crawl", WheelCrawling, 2, kSoft, kDry},

    {"spin", SpinTune, 2.85, kBackground},
    {"free_spin", FreeSpinTune, 2.35, kOrdinary},
    {"small_win", SmallWin, 1.3, kOrdinary},
    {"jingle", SymbolJingle, 1.9, kOrdinary},
    {"wild", WildJingle, 2, kProud},
    {"big_win", BigWin, 2.8, kProud},
    {"fanfare", Fanfare, 2.8, kProud},
    {"cheer", Cheer, 3.5, kProud},
    {"intro", Intro, 3, kOrdinary},
    {"anticipation", Anticipation, 2, kOrdinary},
    {"prompt", Prompt, 1.3, kOrdinary},
    {"ding", Ding, 0.9, kBackground},
    {"reveal", Reveal, 1, kOrdinary},
    {"collect", Collect, 1.6, kOrdinary},
    {"lose", Lose, 1.3, kBackground},
    {"sparkle", Sparkle, 1.6, kBackground, 0.4},
    {"stab", Stab, 1.1, kOrdinary},
    {"chase_slow", ChaseSlowing, 3.4, kBackground},

    {.name = "count_up", .play = CountUp, .seconds = 1.2, .loudness = kBackground, .loops = true},
    {.name = "chase", .play = Chase, .seconds = 1.2, .loudness = kBackground, .loops = true},
    {.name = "music", .play = Music, .seconds = 17, .loudness = kBackground, .loops = true},
    {.name = "lounge", .play = LoungeMusic, .seconds = 84, .loudness = kBackground, .loops = true, .tempo = 92},
    {.name = "celebration", .play = Celebration, .seconds = 13, .loudness = kProud, .loops = true, .tempo = 148},
};

// The words are matched as they stand, with case, anywhere in the name. Underscores and dots pin
// them down: "_on." matches only where the name's extension follows.
struct SHint {
    std::string_view words;
    // Must be the name of a row in kCues.
    std::string_view kind;
};

// The first hint that a name holds decides. Symbols have their own, as their names could hold any word.
constexpr SHint kSymbolHints[] = {
    {"wild", "wild"},         {"logo", "wild"},           {"bonus", "fanfare"},      {"free", "big_win"},
    {"_ace.", "small_win"},   {"m_king.", "small_win"},   {"m_queen.", "small_win"}, {"_jack.", "small_win"},
    {"_ten.", "small_win"},   {"_nine.", "small_win"},    {"_club.", "small_win"},   {"_spade.", "small_win"},
    {"_heart.", "small_win"}, {"_diamond.", "small_win"},
};

// The order matters where one hint holds another: "spin_slow2" must precede "spin_slow", and both
// "_spin", or "wheel_spin_slow2.wav" would get the wrong sound. Likewise "drop_balls" contains
// "_ball" and has to come before it. General words such as "btn" go last, so "btn_on.wav" is a
// "pop", not a "click".
constexpr SHint kHints[] = {
    {"reel_spin", "spin"},
    {"respin", "free_spin"},
    {"loop", "music"},
    {"music", "music"},
    {"intro", "intro"},
    {"logo", "intro"},
    {"welcome", "intro"},
    {"outro", "fanfare"},
    {"trumpets", "fanfare"},
    {"congrats", "fanfare"},
    {"go_to", "big_win"},
    {"well_done", "big_win"},
    {"good_job", "jingle"},
    {"lucky", "jingle"},
    {"extra", "sparkle"},
    {"bling", "sparkle"},
    {"wild_reel", "sparkle"},
    {"collect", "collect"},
    {"cash", "coin"},
    {"prize", "coin"},
    {"empty", "lose"},
    {"lose", "lose"},
    {"better_luck", "lose"},
    {"blank", "pop_down"},
    {"press_to", "prompt"},
    {"instructions", "prompt"},
    {"find_your", "prompt"},
    {"_mc_", "prompt"},
    {"handle", "lever"},
    {"spin_slow2", "wheel_crawl"},
    {"spin_slow", "wheel_slow"},
    {"_spin", "wheel_spin"},
    {"_stop", "reel_stop"},
    {"bullseye", "bullseye"},
    {"arrow", "arrow"},
    {"_fall", "fall"},
    {"shuffle", "shuffle"},
    {"_ding", "ding"},
    {"_hit", "ding"},
    {"card_flip", "card"},
    {"discard", "pop_down"},
    {"_hold", "pop"},
    {"_on.", "pop"},
    {"_off.", "pop_down"},
    {"thumb", "card"},
    {"drop_balls", "tumble"},
    {"ball_enter", "pop"},
    {"_ball", "ball"},
    {"btn", "click"},
};

// The order of the hints decides, not where the words stand in the name. The result is a view,
// either of a table's literal or of `otherwise`, which therefore has to outlive it.
std::string_view FirstHint(std::span<const SHint> hints, std::string_view fileName, std::string_view otherwise) {
    for (const SHint& hint : hints) {
        if (fileName.find(hint.words) != fileName.npos)
            return hint.kind;
    }
    return otherwise;
}

} // namespace

std::span<const SCue> AllCues() {
    return kCues;
}

// Throws a CBakeError that lists the valid names if there is no such row. The reference stays
// valid for the whole run, as the table is a constant.
const SCue& FindCue(std::string_view kind) {
    return FindNamed(kCues, kind, "kind of sound");
}

std::string_view KindFromName(std::string_view fileName) {
    // A symbol never falls through to the general hints: "slot_sym_free_spin.wav" gives "big_win",
    // while "slot_free_spin.wav" gives "wheel_spin". Each list has its own fallback.
    const bool isSymbol = fileName.find("_sym_") != fileName.npos;
    return isSymbol ? FirstHint(kSymbolHints, fileName, "jingle") : FirstHint(kHints, fileName, "reveal");
}

} // namespace bake::sound
