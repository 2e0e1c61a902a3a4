/*
 * Plans the artwork of an invented slot machine from a recipe and checks which jobs come out, what
 * they make and when their keys change. Most tests go through Plan, which turns recipe text into
 * jobs that can be looked up by file name. Two others call the painter of the reel foreground and
 * the describer of the rules directly.
 */
#include "tools/bake/machine/Machine.h"

#include "game/MachineInfo.h"
#include "math/MathModels.h"
#include "tools/bake/machine/Cabinet.h"
#include "tools/bake/machine/Rules.h"
#include "tools/bake/machine/Symbol.h"
#include "tools/bake/paint/Error.h"

#include <gmock/gmock.h>

#include <map>

using namespace bake;
using testing::HasSubstr;

namespace {

// The turkey is the one symbol here with a sheet instead of a still picture.
constexpr sSymbolInfo kSymbols[] = {
    {"WILD", "xx_sym_wild.png"},      {"TURKEY", "xx_sym_turkey.plist", kWinFrames, 1.6f},
    {"SWAN", "xx_sym_swan.png"},      {"DUCK", "xx_sym_duck.png"},
    {"SEVEN", "xx_sym_seven.png"},    {"OWL", "xx_sym_owl.png"},
    {"SALMON", "xx_sym_salmon.png"},  {"TROUT", "xx_sym_trout.png"},
    {"KING", "xx_sym_king.png"},      {"TEN", "xx_sym_ten.png"},
    {"FREESPINS", "xx_sym_free.png"}, {"BONUS", "xx_sym_bonus.png"},
};

// Holds the address of the model pointer, not the pointer's value, so it can be a constant before
// the models are created.
constexpr SMachineInfo kMachine = {
    .code = "XX", .model = &g_pMathModel_PTC, .symbols = kSymbols, .wildReel = {.top = "fish", .bottom = "fowl"}};

// Ends inside the symbols table and leaves out the bonus, so a test can append that line or show
// that it is missed. WILD, KING and TEN need no line of their own.
const std::string kRecipe = R"(
place = "lake"
color = "felt"
accent = "orange"
mascots = "🦆"
[symbols]
top = "🎣 blue"
bottom = "🦅 green"
turkey = "🦃"
swan = "🦢"
duck = "🦆"
seven = { text = "7", art = "red" }
owl = { layers = [{ shape = "star", color = "metal gold" }] }
salmon = "🐟"
trout = "🐠"
free = "🛶"
)";

std::map<std::string, SJob> Plan(const std::string& toml, const SMachineInfo& machine = kMachine) {
    const CValue recipe = CValue::ParseToml(toml);
    std::vector<SJob> jobs;
    PlanSlotMachine(CPlanner(jobs, "xx.toml", "xx"), machine, ReadTheme(recipe, "Lakeside"), recipe);
    // Must come after the planning, which reads the keys; a key that nobody has read, such as
    // "goose", is an error here.
    recipe.CheckAllRead();
    std::map<std::string, SJob> byName;
    for (const SJob& job : jobs)
        byName[job.files[0].substr(job.files[0].rfind('/') + 1)] = job;
    return byName;
}

TEST(MachineArt, MakesEveryPictureOfAWildReelMachine) {
    const auto jobs = Plan(kRecipe + "bonus = '🎯'");
    std::vector<std::string> files{kMachine.BackgroundFile(), kMachine.ForegroundFile(), kMachine.WildReelStillFile(),
                                   kMachine.OwnHelpFiles()[0]};
    for (const std::string& sheet : kMachine.WildReelSheetFiles())
        files.push_back(sheet);
    for (const sSymbolInfo& symbol : kSymbols)
        files.push_back(symbol.art);
    for (const std::string& file : files) {
        ASSERT_TRUE(jobs.contains(file)) << file;
        // Runs the job for real: it must give one result for each file that it promised.
        EXPECT_EQ(jobs.at(file).make().size(), jobs.at(file).files.size()) << file;
    }
    // The sound is looked up in the plan but not made.
    EXPECT_TRUE(jobs.contains(kMachine.WildPickSoundFiles()[1]));
}

TEST(MachineArt, InsistsOnALookForEverySymbolAndNoOther) {
    using testing::ThrowsMessage;
    EXPECT_THAT([] { Plan(kRecipe); }, ThrowsMessage<CBakeError>(HasSubstr("needs the key \"bonus\"")));
    EXPECT_THAT([] { Plan(kRecipe + "bonus = '🎯'\ngoose = '🦢'"); },
                ThrowsMessage<CBakeError>(HasSubstr("\"goose\"")));
    EXPECT_THAT([] { Plan(kRecipe + "bonus = 'red'"); },
                ThrowsMessage<CBakeError>(HasSubstr("\"bonus\" needs a pictogram")));
}

TEST(MachineArt, AChangeMakesJustTheFilesThatShowItDue) {
    const auto before = Plan(kRecipe + "bonus = '🎯'");
    const auto due = [&](const std::map<std::string, SJob>& after) {
        std::vector<std::string> names;
        // Compares keys without painting anything. at() throws if the new plan has a job that the
        // old one lacked.
        for (const auto& [name, job] : after)
            if (job.key != before.at(name).key)
                names.push_back(name);
        return names;
    };
    // The bonus is shown in its own picture and on one help screen, so those two are due and no
    // other.
    EXPECT_THAT(due(Plan(kRecipe + "bonus = '🎁'")), testing::ElementsAre("xx_helpscreen_3.png", "xx_sym_bonus.png"));
    SMachineInfo moved = kMachine;
    moved.reels.y += 2;
    EXPECT_THAT(due(Plan(kRecipe + "bonus = '🎯'", moved)),
                testing::ElementsAre("xx_reels_background.png", "xx_reels_foreground.png"));
}

TEST(MachineArt, TheForegroundHidesTheReelsOnlyBeyondTheirWindow) {
    const STheme theme = ReadTheme(CValue::ParseToml(kRecipe), "Lakeside");
    for (const SReelLayout reels :
         {SReelLayout{}, SReelLayout{.x = 148, .y = 167, .cellWidth = 181, .cellHeight = 175}}) {
        const CCanvas front = PaintReelForeground(theme, reels);
        // The picture's top row lies at screen y 66, so 67 is row 1, and the top byte of a pixel
        // is its alpha.
        const auto alpha = [&](int x, int screenY) { return front.Pixels()[(screenY - 66) * front.Width() + x] >> 24; };
        for (int reel = 0; reel < kSlotReels; ++reel) {
            const int x = reels.x + reel * reels.cellWidth;
            // Samples the top left corner of each cell. In the second layout the cell at reel 1,
            // row 1 starts at 148 + 181 = 329 and 167 + 175 = 342.
            for (int row = 0; row < kSlotRows; ++row)
                EXPECT_EQ(alpha(x, reels.y + row * reels.cellHeight), 0u);
            EXPECT_EQ(alpha(x, 67), 255u);
            EXPECT_EQ(alpha(x, 617), 255u);
        }
    }
}

TEST(MachineArt, TheRulesAreTheModelsOwn) {
    // The model pointers are dereferenced below, so the models must be created first.
    CreateMathModels();
    EXPECT_THAT(DescribeRules(*g_pMathModel_WV).freeSpins,
                AllOf(HasSubstr("7, 14 or 70 free spins"), HasSubstr("2x to 10x"), HasSubstr("wins nothing")));
    EXPECT_THAT(DescribeRules(*g_pMathModel_OV).freeSpins,
                AllOf(HasSubstr("pay 3x"), HasSubstr("7 at a time, up\u00a0to\u00a059")));
    EXPECT_THAT(DescribeRules(*g_pMathModel_KR).wild, HasSubstr("double"));
    EXPECT_THAT(DescribeRules(*g_pMathModel_OV).wild, Not(HasSubstr("double")));
    EXPECT_EQ(DescribeRules(*g_pMathModel_RQ).bonus, "");
}

} // namespace
