// zendara-bake: makes the game's art and sound from the recipes.
#include "tools/bake/Baker.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace {

constexpr const char* kUsage =
    R"(usage: zendara-bake [--recipes DIR] [--out DIR] [--only NAME]... [--unpacked] [--cache DIR] [--jobs N]

  --recipes DIR  the recipes (default: assets)
  --out DIR      where the files go (default: build/baked)
  --only NAME    only this machine code, recipe or file
  --unpacked     keep the files of the packages too, loose in unpacked/, to look at
  --cache DIR    a store of baked files to share between work trees (default: $ZENDARA_BAKE_CACHE)
  --jobs N       threads (default: one for each core)
)";

// On a terminal one line is rewritten in place. Elsewhere a line appears when a further tenth is
// reached, and just for 500 jobs or more: of 1000, job 100 moves the tenths from 0 to 1 and prints
// 10%. There done has to start from 1, as done - 1 would wrap round at 0.
void ShowProgress(size_t done, size_t due) {
    if (isatty(STDERR_FILENO))
        std::fprintf(stderr, "\rBaking art and sound: %zu of %zu%s", done, due, done == due ? "\n" : "");
    else if (due >= 500 && done * 10 / due != (done - 1) * 10 / due)
        std::fprintf(stderr, "Baking art and sound: %zu%%\n", done * 100 / due);
}

// Takes the text only as a whole: "8" passes, while "8x", "-1", an empty text and a number too
// large for unsigned are refused.
bool ReadCount(std::string_view text, unsigned& count) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
    return error == std::errc() && end == text.end();
}

// The try covers the whole body, so an exception that stops the bake becomes one line and a
// failure code. Errors in the report also give a failure, although other jobs may have run.
int Run(const std::string& recipes, const bake::SOvenSettings& settings) try {
    const bake::SBakeReport report = bake::Bake(recipes, settings);
    for (const std::string& error : report.errors)
        std::fprintf(stderr, "%s\n", error.c_str());
    // A bake that finds nothing to do prints no summary.
    if (report.jobsRun > 0)
        std::printf("%zu files are up to date; %zu jobs ran\n", report.files, report.jobsRun);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "zendara-bake: %s\n", error.what());
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    const char* cache = std::getenv("ZENDARA_BAKE_CACHE");
    std::string recipes = "assets";
    // The environment gives the cache folder at first; a --cache option, read later, replaces it.
    bake::SOvenSettings settings{.out = "build/baked", .cache = cache ? cache : "", .onProgress = ShowProgress};
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        if (option == "--unpacked") {
            settings.keepUnpacked = true;
            continue;
        }
        // At the end of the line this is argv[argc], which is null, so an option without its value
        // falls through to the usage text. So does --help, whatever follows it.
        const char* value = argv[++i];
        if (value && option == "--recipes") {
            recipes = value;
        } else if (value && option == "--out") {
            settings.out = value;
        } else if (value && option == "--only") {
            settings.only.push_back(value);
        } else if (value && option == "--cache") {
            settings.cache = value;
        } else if (!value || option != "--jobs" || !ReadCount(value, settings.threads)) {
            std::fputs(kUsage, option == "--help" ? stdout : stderr);
            return option == "--help" ? EXIT_SUCCESS : EXIT_FAILURE;
        }
    }
    return Run(recipes, settings);
}
