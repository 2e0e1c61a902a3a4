/*
 * Turns a folder of recipes into jobs and runs them. CRecipeBook does all its planning in its
 * constructor: templates first, since their shared tables go into the app and machine recipes,
 * then the help pages and the cloud files. A recipe that fails leaves a message in place of its
 * jobs, and the others go on. Bake then hands the jobs to the oven and adds the messages to its
 * report.
 */
#include "tools/bake/Baker.h"

#include "state/Catalogue.h"
#include "tools/bake/machine/Facts.h"
#include "tools/bake/machine/Machine.h"
#include "tools/bake/oven/Store.h"
#include "tools/bake/paint/Error.h"
#include "tools/bake/recipe/Entries.h"
#include "tools/bake/recipe/Expand.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

// A folder lists its files in no particular order, and a bake must come out the same every time.
std::set<fs::path> FilesIn(const fs::path& folder) {
    // A missing folder gives an empty set, so a subfolder of the recipes may be absent.
    std::set<fs::path> files;
    if (fs::is_directory(folder))
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                files.insert(entry.path());
    return files;
}

class CRecipeBook {
public:
    explicit CRecipeBook(fs::path folder) : m_folder(std::move(folder)) {
        // This error leaves the constructor and ends the bake, unlike one inside a recipe, which
        // ForEachRecipe collects.
        if (!fs::is_directory(m_folder))
            throw CBakeError("there are no recipes in " + m_folder.string());
        ForEachRecipe("templates", [&](const fs::path&, const CValue& recipe) {
            for (const char* key : {"template", "vars"})
                if (recipe[key]) {
                    // Template files merge in path order into one shared table. They are marked as
                    // read because their use comes later, through m_shared, and CheckAllRead would
                    // otherwise complain about them.
                    m_shared.Set(key, Merged(m_shared[key], recipe[key]));
                    recipe[key].MarkAllRead();
                }
        });
        ForEachRecipe("app", [&](const fs::path& path, const CValue& recipe) {
            PlanEntries(CPlanner(jobs, path.string(), std::string(kAppFolder)), recipe, m_shared);
        });
        ForEachRecipe("machines", [&](const fs::path& path, CValue& recipe) {
            AddFacts(path.stem().string(), recipe);
            ExpandLooks(recipe, m_shared);
            const CPlanner planner(jobs, path.string(), path.stem().string());
            // Entries go before the machine: planning a bonus game, for one, leaves a file alone
            // that is planned already, so an entry can replace a picture that would be worked out.
            PlanEntries(planner, recipe, m_shared);
            PlanMachine(planner, path.stem().string(), recipe);
        });
        if (fs::is_directory(m_folder / "machines"))
            PlanSharedHelpPages(CPlanner(jobs, "helpscreens", std::string(kAppFolder)));
        for (const fs::path& path : FilesIn(m_folder / "cloud")) {
            const Bytes content = ReadFile(path);
            // The content goes in twice: as a dependency, so that a changed file is due again, and
            // as a copy for the job to write out.
            CPlanner(jobs, "cloud", "").DependingOn(content).Files({path.filename().string()}, [content] {
                return std::vector{content};
            });
        }
    }

    std::vector<SJob> jobs;
    std::vector<std::string> errors;

private:
    // Runs plan on each .toml file of a subfolder. A runtime_error from parsing, planning or the
    // final check for unread keys costs that recipe all its jobs: with 40 jobs before it and 12 of
    // its own, the list goes back to 40.
    template <class F>
    void ForEachRecipe(const char* subfolder, F plan) {
        for (const fs::path& path : FilesIn(m_folder / subfolder)) {
            if (path.extension() != ".toml")
                continue;
            const size_t planned = jobs.size();
            try {
                CValue recipe = CValue::ParseToml(ReadFile(path));
                plan(path, recipe);
                recipe.CheckAllRead();
            } catch (const std::runtime_error& error) {
                errors.push_back(path.string() + ": " + error.what());
                jobs.resize(planned); // half a machine must not take the place of its last whole package
            }
        }
    }

    fs::path m_folder;
    CValue m_shared;
};

} // namespace

SBakeReport Bake(const std::string& recipesFolder, SOvenSettings settings) {
    const CRecipeBook book(recipesFolder);
    settings.looseFolders = {std::string(kAppFolder)};
    for (int lobby = 0; lobby < kNumLobbies; ++lobby)
        for (const sGameInfo& game : GetLobbyGames(lobby))
            if (game.builtIn)
                settings.looseFolders.insert(game.code);
    // A recipe that failed has no jobs, so its earlier files would look stale. Nothing is removed
    // unless every recipe could be planned.
    settings.removeStale = book.errors.empty();
    SBakeReport report = RunJobs(book.jobs, settings);
    report.errors.insert(report.errors.end(), book.errors.begin(), book.errors.end());
    // Sorting keeps the report the same from run to run, whatever order the jobs fail in.
    std::ranges::sort(report.errors);
    return report;
}

} // namespace bake
