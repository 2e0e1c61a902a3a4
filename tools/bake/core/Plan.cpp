/*
 * Records what is to be made, without painting anything. Pictures, sheets and atlases all end up
 * in Files, each wrapping its painter in a function that also encodes the result. Derived planners
 * are copies that add to the same job list but carry their own digest and folder. The digest
 * gathers everything the output depends on and becomes the key of the job.
 */
#include "tools/bake/core/Plan.h"

#include "tools/bake/paint/Error.h"
#include "tools/bake/paint/Noise.h"

#include "SourceDigests.h" // written by the build

namespace bake {

// Each checksum is hashed on top of the digest so far, in the order of the build's table, so the
// order of the arguments makes no difference.
uint64_t SourceDigest(std::initializer_list<std::string_view> subfolders) {
    uint64_t digest = 0;
    for (const auto& [folder, checksum] : kSourceDigests)
        if (std::ranges::count(subfolders, folder))
            digest = Hash(checksum, digest);
    return digest;
}

// PathIn("images/hi", "a.png") gives "images/hi/a.png", but "/a.png" gives "a.png".
std::string PathIn(std::string_view subfolder, const std::string& name) {
    return name.starts_with('/') ? name.substr(1) : std::string(subfolder) + "/" + name;
}

// Without a slash, rfind returns npos, and adding 1 wraps it to 0, so nothing is removed. Without
// a dot the whole name remains. Only the last ending goes: "a.b.png" gives "a.b".
std::string Stem(std::string_view path) {
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path.substr(0, path.rfind('.')));
}

CPlanner CPlanner::DependingOn(uint64_t digest) const {
    return DependingOn(std::to_string(digest));
}

// Chains the text onto the previous digest, so earlier dependencies still count and their order
// matters.
CPlanner CPlanner::DependingOn(std::string_view text) const {
    CPlanner planner = *this;
    planner.m_digest = Hash(text, Hash(std::to_string(m_digest)));
    return planner;
}

CPlanner CPlanner::InFolder(std::string_view folder) const {
    CPlanner planner = *this;
    planner.m_folder = folder;
    return planner;
}

// The encoders' and painters' own source is part of the key, so a change there makes the picture
// due again.
void CPlanner::Picture(const std::string& name, std::function<CCanvas()> paint) const {
    DependingOn(SourceDigest({"core", "paint"})).Files({PathIn("images/hi", name)}, [name, paint = std::move(paint)] {
        return std::vector{EncodePicture(paint(), name)};
    });
}

void CPlanner::Sheet(const std::string& name, std::function<std::vector<CCanvas>()> paint) const {
    Atlas(name, [name, paint = std::move(paint)] {
        std::vector<CCanvas> pictures = paint();
        // At least two digits, and more if the count needs them: of 120 frames, the seventh is
        // "x_007.png". Padding to one width keeps the names in order when sorted as text.
        const size_t digits = std::max<size_t>(2, std::to_string(pictures.size()).size());
        std::vector<SFrame> frames;
        for (CCanvas& picture : pictures) {
            const std::string number = std::to_string(frames.size() + 1);
            frames.push_back(
                {Stem(name) + "_" + std::string(digits - number.size(), '0') + number + ".png", std::move(picture)});
        }
        return frames;
    });
}

void CPlanner::Atlas(const std::string& name, std::function<std::vector<SFrame>()> paint) const {
    if (!name.ends_with(".plist"))
        throw CBakeError("the name of the sheet " + name + " must end in .plist");
    const std::string path = PathIn("sheets/hi", name);
    // The paths and the returned bytes must be in the same order, description first, as they are
    // matched by position.
    DependingOn(SourceDigest({"core", "paint"}))
        .Files({path, path.substr(0, path.rfind('.')) + ".png"}, [name, paint = std::move(paint)] {
            SSheetFiles files = EncodeSheet(paint(), Stem(name) + ".png");
            return std::vector{std::move(files.description), std::move(files.texture)};
        });
}

// Compares only a job's first file, so a sheet is found by its .plist and not by its texture.
bool CPlanner::HasPlanned(const std::string& name) const {
    const char* subfolder = name.ends_with(".plist") ? "sheets/hi" : name.ends_with(".ogg") ? "sounds" : "images/hi";
    const std::string path = PathIn(subfolder, name);
    return std::ranges::any_of(*m_jobs,
                               [&](const SJob& job) { return job.folder == m_folder && job.files.front() == path; });
}

// Needs at least one path, as the first one identifies the job. Any ".." is refused, even inside a
// name.
void CPlanner::Files(std::vector<std::string> paths, std::function<std::vector<Bytes>()> make) const {
    for (const std::string& path : paths)
        if (path.starts_with('/') || path.find("..") != path.npos)
            throw CBakeError(path + " lies outside its folder");
    // Folder and first path go into the key, so two jobs with equal dependencies do not share a
    // place in the store.
    const uint64_t key = DependingOn(m_folder + "/" + paths.front()).m_digest;
    m_jobs->push_back({m_recipe, m_folder, std::move(paths), key, std::move(make)});
}

} // namespace bake
