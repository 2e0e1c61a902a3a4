/*
 * Turns a machine's description, theme and recipe into a plan of pictures, sheets and sounds.
 * PlanMachine plans the two logos, then hands over to PlanSlotMachine or, for a code that is not
 * among the slot machines, to PlanTableGame. PlanSlotMachine drives a CSlotPlanner, which reads
 * the symbol looks once and shares them among its steps. A picture goes to a planner as a file
 * name with a function that paints it, after DependingOn has added what the result hangs on.
 * PlanSharedHelpPages works apart from this, by math model.
 */
#include "tools/bake/machine/Machine.h"

#include "framework/slots/JovLineMatch.h"
#include "game/help/PayTableLayout.h"
#include "machines/SlotMachines.h"
#include "math/MathModels.h"
#include "state/Catalogue.h"
#include "tools/bake/bonus/BonusArt.h"
#include "tools/bake/machine/Cabinet.h"
#include "tools/bake/machine/HelpPages.h"
#include "tools/bake/machine/Logo.h"
#include "tools/bake/machine/Shrink.h"
#include "tools/bake/machine/SymbolTable.h"
#include "tools/bake/machine/WildReel.h"
#include "tools/bake/paint/Error.h"
#include "tools/bake/recipe/Entries.h"
#include "tools/bake/tables/TableGames.h"

#include <cmath>
#include <set>

namespace bake {
namespace {

constexpr int kFrames = 16;
// Passed to ForScale, which divides by it: the wild reel's sheets are baked at half size.
constexpr double kWildReelScale = 2;

// Models are made on first use. Machines that point to the same model get the same address back,
// and PlanSharedHelpPages relies on that to tell models apart.
const CJovMathModel& ModelOf(const SMachineInfo& machine) {
    if (!*machine.model)
        CreateMathModels();
    return **machine.model;
}

// Paints one picture for each of the kFrames phases and shrinks it for the scale it will be drawn
// at. Callers pass loop as true for idle motions and false for the wild reel's intros.
template <class F>
std::vector<CCanvas> Frames(double scale, bool loop, F paint) {
    std::vector<CCanvas> frames;
    frames.reserve(kFrames);
    for (int frame = 0; frame < kFrames; ++frame)
        frames.push_back(ForScale(paint(Phase(frame, kFrames, loop)), scale));
    return frames;
}

// The space after each number keeps neighbours apart: 1 and 23 give "1 23 ", which cannot be
// mistaken for 12 and 3.
template <class... T>
std::string Numbers(T... numbers) {
    return ((std::to_string(numbers) + ' ') + ...);
}

// Holds references to the machine, model, theme and recipe, so these must outlive it. The paint
// functions it hands out hold copies of the theme and looks instead, so they do not need the
// planner to be there still.
class CSlotPlanner {
public:
    CSlotPlanner(const CPlanner& painter, const SMachineInfo& machine, const STheme& theme, const CValue& recipe)
        : m_painter(painter), m_machine(machine), m_model(ModelOf(machine)), m_theme(theme), m_recipe(recipe),
          m_looks(ReadSymbolLooks(machine, theme, recipe.Need("symbols"))) {}

    void PlanCabinet() const {
        const SReelLayout reels = m_machine.reels;
        // The cabinet is painted around the reels, so its pictures depend on where the reels stand
        // and how large a cell is.
        const CPlanner painter = m_painter.DependingOn(Numbers(reels.x, reels.y, reels.cellWidth, reels.cellHeight));
        painter.Picture(m_machine.BackgroundFile(), std::bind(PaintReelBackground, m_theme, reels));
        painter.Picture(m_machine.ForegroundFile(), std::bind(PaintReelForeground, m_theme, reels));
        if (m_machine.midground)
            painter.Picture(m_machine.MidgroundFile(), std::bind(PaintReelMidground, m_theme, reels));
    }

    void PlanSymbols() const {
        std::set<std::string> planned;
        for (size_t i = 0; i < m_looks.size(); ++i) {
            const sSymbolInfo& symbol = m_machine.symbols[i];
            // Symbols may share an art file. The first one to name it decides how it looks, and
            // later ones are skipped.
            if (!symbol.art || !planned.insert(symbol.art).second)
                continue;
            // A pay table that enlarges its symbols and the reels meet halfway, so that they fit both.
            const double scale = symbol.scale * std::sqrt(std::max(m_machine.help.symbolScale, 1.0f));
            // The index counts as well, because symbol 0 is painted differently on a machine with
            // a wild reel. As a worked scale, a symbol at 1 with a help scale of 2.25 is baked for
            // 1 * sqrt(2.25) = 1.5; help scales below 1 count as 1.
            const CPlanner painter = m_painter.DependingOn(m_looks[i].digest).DependingOn(Numbers(scale, i));
            // Building the art is put off until a paint function runs. A sheet builds it once and
            // takes all its frames from that one object.
            const auto art = [look = m_looks[i], theme = m_theme] { return CSymbolArt(look, theme); };
            if (m_machine.HasWildReel() && i == 0) // the wild reel's own art shows through
                painter.Picture(symbol.art, [] { return CCanvas(8, 8); });
            else if (std::string_view(symbol.art).ends_with(".plist"))
                painter.Sheet(symbol.art,
                              [=] { return Frames(scale, true, std::bind_front(&CSymbolArt::Frame, art())); });
            else
                painter.Picture(symbol.art, [=] { return ForScale(art().Frame(), scale); });
        }
    }

    // Call this only for a machine with a wild reel, as the recipe must then describe both
    // choices.
    void PlanWildReel() const {
        const std::array choices{WildChoice("top"), WildChoice("bottom")};
        const CPlanner painter = m_painter.DependingOn(choices[0].digest).DependingOn(choices[1].digest);
        painter.Picture(m_machine.WildReelStillFile(),
                        [choices, theme = m_theme] { return CWildReelArt(choices, theme).Still(); });
        // The order of these files carries meaning: 0 is the waiting reel, 1 and 2 are the top's
        // intro and chosen loop, 3 and 4 the same for the bottom. Odd places are therefore intros,
        // and places below 3 belong to the top.
        const std::array files = m_machine.WildReelSheetFiles();
        for (size_t i = 0; i < files.size(); ++i)
            painter.Sheet(files[i], [i, choices, theme = m_theme] {
                const CWildReelArt art(choices, theme);
                const auto choice = i < 3 ? CWildReelArt::kTop : CWildReelArt::kBottom;
                const bool intro = i % 2;
                return Frames(kWildReelScale, !intro, [&](double phase) {
                    return i == 0 ? art.Waiting(phase) : intro ? art.Intro(choice, phase) : art.Chosen(choice, phase);
                });
            });
    }

    // Pages after the first take one card each, from the end.
    void PlanHelp() const {
        std::vector<SFeatureCard> cards = m_machine.HasWildReel() ? WildPickCards() : FeatureCards();
        const std::vector<std::string> files = m_machine.OwnHelpFiles();
        // Runs backwards so that the first page is left with whatever the others did not take.
        // With three cards and two files, page 1 gets the third card and page 0 the first two. The
        // last remaining card is never removed, so with more files than cards it is repeated and
        // no page is empty.
        for (size_t page = files.size(); page-- > 0;) {
            const auto first = page > 0 && cards.size() > 1 ? cards.end() - 1 : cards.begin();
            // The looks drawn on the cards come from the recipe's symbols, so their digest stands
            // for them. The number of files is added to each card because it decides how the cards
            // are shared out.
            CPlanner painter = m_painter.DependingOn(m_recipe["symbols"].Digest());
            for (const SFeatureCard& card : cards)
                painter = painter.DependingOn(card.heading + card.text + std::to_string(files.size()));
            // The cards are copied here, before the last one is popped below.
            painter.Picture(files[page], std::bind(PaintFeaturePage, m_theme, std::vector(first, cards.end())));
            if (first != cards.begin())
                cards.pop_back();
        }
    }

    // Takes its own planner rather than m_painter, so that sounds do not depend on the painting
    // sources or the whole theme. The set makes sure that a file used by several symbols is
    // planned once.
    void PlanSounds(const CPlanner& planner) const {
        std::set<std::string> files;
        const auto add = [&](const auto& names) { files.insert(names.begin(), names.end()); };
        if (!m_machine.spinSounds.shared)
            add(m_machine.SpinSoundFiles());
        if (!m_machine.respinSounds.shared)
            add(m_machine.RespinSoundFiles());
        if (m_machine.HasWildReel())
            add(m_machine.WildPickSoundFiles());
        for (const sSymbolInfo& symbol : m_machine.symbols)
            files.insert(SymbolSoundFile(symbol));
        // Drops the empty name, which would otherwise be planned as a sound without a file.
        files.erase("");
        for (const std::string& file : files)
            PlanSound(planner, file, m_theme.sound);
    }

private:
    // The values here are defaults: the recipe's entry can replace each of them but the rank. Any
    // argument other than "top" takes the bottom's name.
    SSymbolLook WildChoice(const std::string& which) const {
        const char* name = which == "top" ? m_machine.wildReel.top : m_machine.wildReel.bottom;
        return ReadSymbolLook(m_recipe["symbols"].Need(which), {.rank = SSymbolLook::kFeature,
                                                                .color = m_theme.accent,
                                                                .label = Upper(name),
                                                                .shape = m_theme.tile,
                                                                .motion = "pulse rock"});
    }

    std::string WithStory(const std::string& rule) const {
        const std::string story = m_recipe["story"].Text("");
        return story.empty() ? rule : rule + " " + story;
    }

    // The wild card always comes first; the other two appear only when the rules have text for
    // them. That text must go with a real symbol number, as at() throws when the number is 0 or
    // too large.
    std::vector<SFeatureCard> FeatureCards() const {
        const SRules rules = DescribeRules(m_model);
        const sPaytableData& table = *m_model.GetPaytableData();
        std::vector<SFeatureCard> cards{{"WILD", rules.wild, {}}};
        // The math tables count symbols from 1 and use 0 for an unused place, hence the test and
        // the - 1.
        for (const int wild : table.wildSymbols)
            if (wild && m_machine.symbols[wild - 1].art)
                cards[0].symbols.push_back(m_looks[wild - 1]);
        if (!rules.freeSpins.empty())
            cards.push_back({"FREE SPINS", rules.freeSpins, {m_looks.at(table.scatterSymbol - 1)}});
        if (!rules.bonus.empty())
            cards.push_back({"BONUS", rules.bonus, {m_looks.at(table.bonusSymbol - 1)}});
        // The story goes on whichever card is last, so it is told once.
        cards.back().text = WithStory(cards.back().text);
        return cards;
    }

    // Replaces FeatureCards where the player picks half of the wild reel. Each pick shows the
    // symbols it stands in for, followed by the one feature symbol that belongs to it.
    std::vector<SFeatureCard> WildPickCards() const {
        const SRules rules = DescribeRules(m_model);
        const sPaytableData& table = *m_model.GetPaytableData();
        const auto card = [&](const char* heading, std::span<const int> barred, int extra, const std::string& rule) {
            SFeatureCard result{heading, "Stands in for the symbols above. " + rule, {}};
            // Starts at 2 because symbol 1 is the wild reel itself. Features and the symbols
            // barred from this pick are left out.
            for (int symbol = 2; symbol <= int(m_looks.size()); ++symbol)
                if (m_looks[symbol - 1].rank != SSymbolLook::kFeature && !std::ranges::count(barred, symbol))
                    result.symbols.push_back(m_looks[symbol - 1]);
            result.symbols.push_back(m_looks.at(extra - 1));
            return result;
        };
        return {{"WILD REEL", rules.wild, {WildChoice("top"), WildChoice("bottom")}},
                card("TOP PICK", kTopPickExceptions, table.scatterSymbol, rules.freeSpins),
                card("BOTTOM PICK", kBottomPickExceptions, table.bonusSymbol, WithStory(rules.bonus))};
    }

    CPlanner m_painter;
    const SMachineInfo& m_machine;
    const CJovMathModel& m_model;
    const STheme& m_theme;
    const CValue& m_recipe;
    std::vector<SSymbolLook> m_looks;
};

// Makes pictures depend on the painting sources. Sounds and bonus games are planned without this
// digest.
CPlanner Painter(const CPlanner& planner) {
    return planner.DependingOn(SourceDigest({"machine", "recipe", "scenery"}));
}

} // namespace

// Throws CBakeError when the catalogue does not know the code.
void PlanMachine(const CPlanner& planner, const std::string& code, const CValue& recipe) {
    const sGameInfo* game = FindGame(code.c_str());
    if (!game)
        throw CBakeError("the catalogue has no machine \"" + code + "\"");
    const STheme theme = ReadTheme(recipe, game->title);
    const CPlanner app = Painter(planner).DependingOn(theme.digest).InFolder(kAppFolder);
    app.Picture("logos/machine_logo_" + code + ".png", std::bind(PaintLobbyLogo, theme));
    app.Picture("logos/" + code + "_logo.png", std::bind(PaintLoadingLogo, theme));

    // Only the machine's own code is lowered for the comparison, so the code passed in must
    // already be in lower case. Otherwise a slot machine would be planned as a table game.
    const std::span machines = GetSlotMachines();
    const auto found =
        std::ranges::find(machines, code, [](const SMachineInfo* machine) { return Lower(machine->code); });
    if (found != machines.end())
        PlanSlotMachine(planner, **found, theme, recipe);
    else
        PlanTableGame(planner, code, theme, recipe);
}

// The recipe needs a "symbols" entry, and a "bonus" entry too if the machine has a bonus game.
void PlanSlotMachine(const CPlanner& planner, const SMachineInfo& machine, const STheme& theme, const CValue& recipe) {
    const CSlotPlanner slot(Painter(planner).DependingOn(theme.digest), machine, theme, recipe);
    slot.PlanCabinet();
    slot.PlanSymbols();
    if (machine.HasWildReel())
        slot.PlanWildReel();
    slot.PlanHelp();
    slot.PlanSounds(planner);
    if (machine.bonus)
        PlanBonus(planner, *machine.bonus, theme, recipe.Need("bonus"));
}

void PlanSharedHelpPages(const CPlanner& planner) {
    const CPlanner painter = Painter(planner);
    std::set<const CJovMathModel*> models;
    for (const SMachineInfo* machine : GetSlotMachines()) {
        const CJovMathModel& model = ModelOf(*machine);
        // Several machines can share a model, and the pages are named after the model, so only the
        // first machine plans them.
        if (!models.insert(&model).second)
            continue;
        const std::string ending = "_math_tmpl_" + Lower(model.GetGameCode()) + ".png";
        const SRules rules = DescribeRules(model);
        painter.DependingOn(rules.All())
            .Picture("helpscreens/ui_helpscreen_1" + ending, std::bind(PaintRulesPage, rules, machine->HasWildReel()));

        const SPayTableLayout layout = GetPayTableLayout(model.GetGameCode());
        const std::vector<SPayRow> rows = GetPayRows(*model.GetPaytableData());
        // Collects all that places the pay table's rows, so that a moved slot or a changed symbol
        // alters what the page depends on.
        std::string places = Numbers(layout.rowScale);
        for (const SPayRow& row : rows)
            places += Numbers(row.symbol);
        for (const auto& [y, symbolX, countX, payX] : layout.slots)
            places += Numbers(y, symbolX, countX, payX);
        painter.DependingOn(places).Picture("helpscreens/ui_helpscreen_2" + ending,
                                            std::bind(PaintPayTablePage, layout, rows));
    }
    painter.Picture("helpscreens/ui_helpscreen_paylines.png", std::bind(PaintPaylinesPage, 50));
    painter.Picture("helpscreens/ui_helpscreen_paylines_25.png", std::bind(PaintPaylinesPage, 25));
}

} // namespace bake
