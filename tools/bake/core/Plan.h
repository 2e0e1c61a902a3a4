// The list of all that is to be baked. Planning only names the files; the painting is left for those that are due.
#pragma once

#include "tools/bake/core/Encode.h"

#include <functional>
#include <initializer_list>

namespace bake {

inline constexpr std::string_view kAppFolder = "vq";

struct SJob {
    std::string recipe;
    std::string folder;             // the app's, a machine's code, or empty for the cloud's own files
    std::vector<std::string> files; // within that folder
    uint64_t key = 0;               // stands for all that the files are made from
    std::function<std::vector<Bytes>()> make;
};

// Stands for the baker's own code in those subfolders of tools/bake, such as {"machine", "scenery"}.
uint64_t SourceDigest(std::initializer_list<std::string_view> subfolders);

// The phase of a frame runs from 0 to 1; in a loop it stops one frame short.
constexpr double Phase(int frame, int frames, bool loop) {
    return frame / double(std::max(1, loop ? frames : frames - 1));
}

// Adds jobs on behalf of one recipe. Names are those that the game uses within the folder for their kind of file;
// one that starts with '/' is taken from the top of the app's or machine's folder instead.
// The painters run later and on other threads, so they must own what they capture.
class CPlanner {
public:
    CPlanner(std::vector<SJob>& jobs, std::string recipe, std::string folder)
        : m_jobs(&jobs), m_recipe(std::move(recipe)), m_folder(std::move(folder)) {}

    // A planner whose files are baked again whenever this changes, too.
    [[nodiscard]] CPlanner DependingOn(uint64_t digest) const;
    [[nodiscard]] CPlanner DependingOn(std::string_view text) const;
    [[nodiscard]] CPlanner InFolder(std::string_view folder) const;

    void Picture(const std::string& name, std::function<CCanvas()> paint) const;
    // The frames of "x.plist" are named "x_01.png" and onward.
    void Sheet(const std::string& name, std::function<std::vector<CCanvas>()> paint) const;
    void Atlas(const std::string& name, std::function<std::vector<SFrame>()> paint) const;
    void Files(std::vector<std::string> paths, std::function<std::vector<Bytes>()> make) const;

    // Whether a picture, sheet or sound of that name is in the plan for this folder.
    bool HasPlanned(const std::string& name) const;

private:
    std::vector<SJob>* m_jobs;
    std::string m_recipe, m_folder;
    uint64_t m_digest = 0;
};

std::string PathIn(std::string_view subfolder, const std::string& name);
// "a/b.png" gives "b".
std::string Stem(std::string_view path);

} // namespace bake
