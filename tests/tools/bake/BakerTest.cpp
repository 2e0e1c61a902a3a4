/*
 * Runs the baker on small recipes in a temporary folder and looks at the error list, the number of
 * jobs run and the files that come out. The tests write recipes, bake them and often bake again
 * after a change, because much of what they check is what a second run does or leaves alone.
 * Output lands beside the recipes in the same folder, so one listing covers recipes, assets, cloud
 * packages and the store.
 */
#include "tools/bake/Baker.h"

#include "framework/core/JovFile.h"
#include "framework/net/JovZipFile.h"
#include "platform/engine/Font.h"
#include "platform/engine/Sheet.h"
#include "tests/support/DocumentsFolder.h"
#include "tools/bake/oven/Store.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// One picture, button, sheet and font. The sizes and the moving box are the source of the numbers
// expected in TheEngineLoadsWhatItMakes, so change them together.
constexpr const char* kSampler = R"(
[[picture]]
file = "window.jpg"
size = [250, 125]
scale = 1.25
layers = [{ window = "plum" }, { title = "Win", inset = 20 }, { emoji = "🍒", size = 40, shadow = 2 }, { sparkles = "gold" }]

[[button]]
file = "go"
size = [80, 40]
caption = "GO"

[[sheet]]
file = "dot.plist"
size = [60, 40]
frames = 11
loop = false
layers = [{ fill = "red", box = ["40*t", 4, 20, 10] }]

[[font]]
file = "digits.fnt"
font = "condensed 30"
line = 32
)";

// A machine's recipe, which the tests save under recipes/machines, where the file's name gives the
// machine's code. It ends inside a complete picture table, so another [[picture]] can be appended.
constexpr const char* kPoker = R"(
place = "velvet"
color = "felt"
accent = "red"
mascots = "🎩"
[[picture]]
file = "qp_table.png"
size = 8
layers = [{ fill = "felt" }]
)";

class Baker : public testing::Test {
protected:
    // The out folder comes from the second argument and replaces whatever the settings hold. Runs
    // with the same name build on each other's output; another name starts afresh.
    bake::SBakeReport Bake(bake::SOvenSettings settings = {}, const std::string& out = "out") {
        settings.out = folder.Path(out);
        return bake::Bake(folder.Path("recipes"), settings);
    }

    void WriteRecipe(const std::string& toml) { folder.Write("recipes/app/test.toml", toml); }

    // A 4 by 4 picture of one colour. Two squares of the same colour have equal bytes, which lets
    // a test compare files to learn the colour.
    static std::string Square(const std::string& file, const std::string& color) {
        return "[[picture]]\nfile = '" + file + "'\nsize = 4\nlayers = [{ fill = '" + color + "' }]\n";
    }

    // The prefix is cut from the names, so the contents of two output folders can be compared
    // directly.
    std::map<std::string, std::string> Contents(const std::string& subfolder) const {
        std::map<std::string, std::string> files;
        for (const std::string& name : folder.Files())
            if (name.starts_with(subfolder))
                files[name.substr(subfolder.size())] = folder.Read(name);
        return files;
    }

    CDocumentsFolder folder;
    const std::string images = "out/assets/vq/images/hi/";
};

TEST_F(Baker, NamesTheRecipeAndTheMistake) {
    const std::string picture = "[[picture]]\nfile = 'a.png'\nsize = 40\n";
    const std::pair<std::string, const char*> kCases[] = {
        {"[[picture]\n", "line 1"},
        {"[[pitcure]]\nfile = 'a.png'", "\"pitcure\" is not a known key"},
        {picture, "needs the key \"layers\""},
        {picture + "layers = []\nscael = 2", "line 5: \"scael\""},
        {picture + "layers = [{ layers = [{ panel = 'red', raduis = 3 }] }]", "\"raduis\""},
        {picture + "layers = [{ pannel = 'red' }]", "\"pannel\" is not a painter"},
        {picture + "layers = [{ fill = 'reddish' }]", "\"reddish\" is not a colour"},
        {picture + "layers = [{ fill = 'red', inset = 'w/' }]", "\"w/\" is not a number"},
        {picture + "layers = [{ text = 'A', font = 'gothic 20' }]", "gothic"},
        {picture + "layers = [{ text = 'Ж', font = 'script' }]", "lacks a glyph of \"Ж\""},
        {picture + "layers = [{ text = '🍒' }]", "lacks a glyph"},
        {picture + "layers = [{ emoji = 'cherry' }]", "cherry"},
        {picture + "layers = [{ text = '{who}' }]", "{who}"},
        {picture + "use = 'nothing'", "\"nothing\""},
        {picture + "use = 'loop'\n[template.loop]\nlayers = [{ use = 'loop' }]", "uses itself"},
        {Square("a.gif", "red"), ".png or .jpg"},
        {Square("../a.png", "red"), "outside"},
        {Square("a.png", "red") + Square("a.png", "blue"), "also made by"},
    };
    for (const auto& [recipe, complaint] : kCases) {
        WriteRecipe(recipe);
        // ElementsAre with a single matcher also demands that there is exactly one error, so one
        // mistake must not set off a second complaint.
        EXPECT_THAT(Bake().errors, ElementsAre(AllOf(HasSubstr("test.toml"), HasSubstr(complaint)))) << recipe;
    }
}

TEST_F(Baker, AMistakeIsReportedEveryTimeAndCostsNoOtherFile) {
    WriteRecipe(Square("a.png", "red"));
    Bake();
    WriteRecipe("[[picture");
    // The typo follows the first square and so belongs to the table of b.png. That picture fails,
    // while c.png in the same file is still made.
    folder.Write("recipes/app/more.toml", Square("b.png", "red") + "typo = 1\n" + Square("c.png", "red"));
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(Bake().errors.size(), 2u);
    // Made by the first bake; it must outlast a recipe that can no longer be parsed.
    EXPECT_TRUE(folder.Has(images + "a.png"));
    EXPECT_FALSE(folder.Has(images + "b.png"));
    EXPECT_TRUE(folder.Has(images + "c.png"));
}

TEST_F(Baker, GivesTheSameBytesOnAnyNumberOfThreads) {
    WriteRecipe(kSampler);
    folder.Write("recipes/machines/qp.toml", kPoker);
    ASSERT_THAT(Bake({.threads = 1}, "one").errors, IsEmpty());
    ASSERT_THAT(Bake({.threads = 4}, "four").errors, IsEmpty());
    // Shows that a package was made, so the comparison below covers a zip as well as loose files.
    EXPECT_TRUE(folder.Has("one/cloud/qp.zip"));
    EXPECT_TRUE(Contents("one/") == Contents("four/"));
}

TEST_F(Baker, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    WriteRecipe(Square("a.png", "red") + Square("b.png", "red") + Square("old/c.png", "red"));
    // Three jobs although the squares look alike: equal pictures under different names are baked
    // separately.
    EXPECT_EQ(Bake().jobsRun, 3u);
    EXPECT_EQ(Bake().jobsRun, 0u);

    // The added line shifts a.png's recipe down without changing it, b.png gets a new colour and
    // old/c.png is dropped. Just b.png is due, hence one job.
    WriteRecipe("# moved down\n" + Square("a.png", "red") + Square("b.png", "blue"));
    EXPECT_EQ(Bake().jobsRun, 1u);
    EXPECT_NE(folder.Read(images + "a.png"), folder.Read(images + "b.png"));
    // The folder goes too once its last file is gone.
    EXPECT_FALSE(std::filesystem::exists(folder.Path(images + "old")));
    // The red a.png and the blue b.png; the former b.png and c.png have left the store.
    EXPECT_EQ(Contents("out/store/").size(), 2u);

    // An output deleted by hand comes back although its recipe is the same.
    std::filesystem::remove(folder.Path(images + "a.png"));
    Bake();
    EXPECT_TRUE(folder.Has(images + "a.png"));
}

TEST_F(Baker, AChangedTemplateBakesItsUsersAgain) {
    WriteRecipe("[[picture]]\nfile = 'a.png'\nuse = 'dot'\n" + Square("b.png", "blue"));
    for (const std::string color : {"red", "blue"}) {
        folder.Write("recipes/templates/t.toml", "[template.dot]\nsize = 4\nlayers = [{ fill = '" + color + "' }]");
        ASSERT_THAT(Bake().errors, IsEmpty());
        // b.png stays blue, so a.png must differ from it while the template is red and match it
        // once the template is blue.
        EXPECT_EQ(folder.Read(images + "a.png") == folder.Read(images + "b.png"), color == "blue");
    }
}

TEST_F(Baker, SharesACacheAndBakesOnlyWhatIsAskedFor) {
    WriteRecipe(Square("a.png", "red") + Square("b.png", "red"));
    EXPECT_EQ(Bake({.cache = folder.Path("cache"), .only = {"a.png"}}).jobsRun, 1u);
    EXPECT_FALSE(folder.Has(images + "b.png"));
    // A new output folder with the same cache: a.png is taken from there and b.png is the one job
    // left, yet both files are delivered.
    EXPECT_EQ(Bake({.cache = folder.Path("cache")}, "other").jobsRun, 1u);
    EXPECT_EQ(Contents("other/assets/").size(), 2u);
    // Asking for a file that no recipe makes is an error, not an empty bake.
    EXPECT_THAT(Bake({.only = {"c"}}).errors, ElementsAre(HasSubstr("is called c")));
}

TEST_F(Baker, ExpandsFamiliesAndVariables) {
    WriteRecipe(R"(
        [template.dot]
        with = { color = "red" }
        size = 4
        layers = [{ fill = "{color}" }]
        [[picture]]
        use = "dot"
        each = { suit = [{ name = "S" }, { name = "H", color = "blue" }], rank = "9..10" }
        file = "{name:lower}_{rank:02}_{n}.png"
    )");
    ASSERT_THAT(Bake().errors, IsEmpty());
    auto files = Contents(images);
    using testing::Key;
    // Two suits times two ranks give four files. The last list runs fastest and n counts from 1,
    // so S takes 1 and 2 and H takes 3 and 4. The map sorts by name, which puts h first.
    EXPECT_THAT(files, ElementsAre(Key("h_09_3.png"), Key("h_10_4.png"), Key("s_09_1.png"), Key("s_10_2.png")));
    // H brings its own blue, while S falls back on the template's red.
    EXPECT_NE(files["h_09_3.png"], files["s_09_1.png"]);
}

TEST_F(Baker, TheEngineLoadsWhatItMakes) {
    WriteRecipe(kSampler);
    ASSERT_THAT(Bake().errors, IsEmpty());

    const engine::Texture* window = engine::Texture::load(folder.Path(images + "window.jpg"));
    ASSERT_TRUE(window);
    // The recipe's 250 by 125 divided by its scale of 1.25.
    EXPECT_EQ(window->size().width, 200);
    EXPECT_EQ(window->size().height, 100);
    // One button recipe makes a file for each of its three states, and the up state must look
    // unlike the other two.
    EXPECT_NE(folder.Read(images + "go_up.png"), folder.Read(images + "go_down.png"));
    EXPECT_NE(folder.Read(images + "go_up.png"), folder.Read(images + "go_disabled.png"));

    const engine::Sheet* sheet = engine::Sheet::load(folder.Path("out/assets/vq/sheets/hi/dot.plist"));
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->frames().size(), 11u);
    const engine::SpriteFrame &first = *sheet->frames().front(), &last = *sheet->frames().back();
    EXPECT_EQ(first.name, "dot_01.png");
    EXPECT_EQ(first.sourceSize.width, 60);
    // Offsets run from the middle of the 60 by 40 frame to the middle of the 20 by 10 box, with y
    // upwards. At t = 0 the box's middle is (10, 9) from the top left, so 10 - 30 = -20 and 20 - 9
    // = 11.
    EXPECT_EQ(first.offset.x, -20);
    EXPECT_EQ(first.offset.y, 11);
    // Without a loop the last frame reaches t = 1: the box starts at 40, its middle is at 50, and
    // 50 - 30 = 20.
    EXPECT_EQ(last.offset.x, 20);

    const engine::Font* font = engine::Font::load(folder.Path("out/assets/vq/fonts/digits.fnt"));
    ASSERT_TRUE(font);
    EXPECT_EQ(font->lineHeight(), 32);
    // Digits share one width, so a changing number does not jitter; letters keep their own.
    EXPECT_EQ(font->glyph('1')->advance, font->glyph('8')->advance);
    EXPECT_LT(font->glyph('i')->advance, font->glyph('W')->advance);
}

TEST_F(Baker, KeepsOneCopyOfAPackageUnlessAskedForItsFiles) {
    folder.Write("recipes/machines/qp.toml", kPoker);
    ASSERT_THAT(Bake({.keepUnpacked = true}).errors, IsEmpty());
    EXPECT_TRUE(folder.Has("out/unpacked/qp/images/hi/qp_table.png"));

    // Dropping keepUnpacked runs no job, yet the loose files must go, and the run after that must
    // find nothing to do either.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(Bake().jobsRun, 0u);
    EXPECT_THAT(Contents("out/unpacked/"), IsEmpty());
    // The store holds as many files as are delivered, which leaves no room for separate copies of
    // the pictures inside the zip.
    EXPECT_EQ(Contents("out/store/").size(), Contents("out/assets/").size() + Contents("out/cloud/").size());

    folder.Write("recipes/machines/qp.toml", kPoker + Square("qp_more.png", "red"));
    ASSERT_THAT(Bake({.only = {"qp_more.png"}}).errors, IsEmpty());
    // A zip keeps file names uncompressed, so they can be searched for in its bytes. The older
    // picture must be in the package even though just the new one was asked for.
    EXPECT_THAT(folder.Read("out/cloud/qp.zip"), AllOf(HasSubstr("qp_more.png"), HasSubstr("qp_table.png")));
}

TEST_F(Baker, ABrokenRecipeLeavesItsLastPackageAlone) {
    folder.Write("recipes/machines/qp.toml", kPoker);
    ASSERT_THAT(Bake().errors, IsEmpty());
    const std::string whole = folder.Read("out/cloud/qp.zip");

    // The first mistake is in the file's path and the second in its colour. Either must leave the
    // old zip as it was, byte for byte, rather than pack what remains.
    for (const std::string& mistake : {Square("../a.png", "red"), Square("a.png", "reddish")}) {
        folder.Write("recipes/machines/qp.toml", kPoker + mistake);
        EXPECT_EQ(Bake().errors.size(), 1u);
        EXPECT_TRUE(folder.Read("out/cloud/qp.zip") == whole) << mistake;
    }
}

TEST_F(Baker, PackagesAMachineThatIsNotBuiltIn) {
    // The same recipe under two codes: dq comes out as loose assets and qp as a zip in the cloud
    // folder.
    folder.Write("recipes/machines/qp.toml", kPoker);
    folder.Write("recipes/machines/dq.toml", kPoker);
    folder.Write("recipes/cloud/and_status.txt", "online\n");
    ASSERT_THAT(Bake().errors, IsEmpty());

    EXPECT_TRUE(folder.Has("out/assets/dq/images/hi/qp_table.png"));
    EXPECT_FALSE(folder.Has("out/cloud/dq.zip"));
    EXPECT_FALSE(folder.Has("out/assets/qp/images/hi/qp_table.png"));
    // The logo belongs to the app's own images even when the machine itself has to be downloaded.
    EXPECT_TRUE(folder.Has(images + "logos/machine_logo_qp.png"));
    EXPECT_EQ(folder.Read("out/cloud/and_status.txt"), "online\n");
    EXPECT_EQ(folder.Read("out/cloud/qp_and_pkg.txt"), "qp.zip,zip,assets/qp\n");

    // Unpacks as the game would, then compares with dq's loose copy, which comes from the same
    // recipe.
    ASSERT_TRUE(CJovZipFile::Extract(folder.Path("out/cloud/qp.zip").c_str(), "assets/qp/"));
    EXPECT_EQ(bake::ReadFile(CJovFile::GetFileWithDownloadContentPath("assets/qp/images/hi/qp_table.png")),
              folder.Read("out/assets/dq/images/hi/qp_table.png"));
}

} // namespace
