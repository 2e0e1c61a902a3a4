// The game's folders, and the rule that keeps downloads inside theirs.
#include "framework/core/JovFile.h"

#include "framework/core/JovString.h"
#include "platform/engine/Files.h"

#include <algorithm>
#include <sys/stat.h>

namespace {

constexpr char kCachePath[] = "/data/data/com.quorvanegame.zendara/tmpfile/";

// Names that a download may not take at the top of the shared folder. A new file of the player's
// that is kept there must be added here.
constexpr const char* kPlayerFiles[] = {"ud.dat", "backup_ud.dat", "vq_error.dat",
                                        "sg.dat", "rg.dat",        kJovDataFileName};

// Hidden names are taken too, by the drafts of saves and the host's lock. Some file systems ignore case.
bool IsTakenInDownloadFolder(const std::string& name) {
    return name.starts_with('.') ||
           std::ranges::any_of(kPlayerFiles, [&](const char* file) { return JovStrCaseCmp(file, name.c_str()) == 0; });
}

// The path's names, without the empty ones and ".", which lead nowhere.
std::vector<std::string> SplitPath(std::string_view path) {
    // "a//./b" gives "a" and "b". A ".." is kept as a segment, so that GetSafeDownloadPath can see
    // and refuse it.
    std::vector<std::string> segments;
    while (!path.empty()) {
        const std::string_view segment = path.substr(0, path.find('/'));
        if (!segment.empty() && segment != ".")
            segments.emplace_back(segment);
        // Removes the segment and its '/'. The last segment has no '/' after it, so for "b" the
        // count is min(2, 1) = 1.
        path.remove_prefix(std::min(segment.size() + 1, path.size()));
    }
    return segments;
}

// `out` must hold kJovMaxPath characters, which leaves 255 for the path. A cut path could name
// some other file, so a longer one is replaced by the empty text.
char* CopyWholePath(char* out, const std::string& path) {
    if (!JovStrCopy({out, kJovMaxPath}, path))
        out[0] = '\0';
    return out;
}

} // namespace

const char* CJovFile::GetDocPath() {
    return engine::files::writablePath().c_str();
}

// The same folder as the documents, which is why GetSafeDownloadPath has to guard the player's
// files.
const char* CJovFile::GetDownloadContentPath() {
    return GetDocPath();
}

const char* CJovFile::GetCachePath() {
    return kCachePath;
}

std::string CJovFile::GetFileWithDocPath(std::string_view name) {
    return std::string(GetDocPath()).append(name);
}

std::string CJovFile::GetFileWithDownloadContentPath(std::string_view name) {
    return std::string(GetDownloadContentPath()).append(name);
}

std::string CJovFile::GetFileWithCachePath(std::string_view name) {
    return std::string(GetCachePath()).append(name);
}

std::string CJovFile::GetFileWithResPath(std::string_view name) {
    return engine::files::fullPath(name);
}

char* CJovFile::GetFileWithDocPath(char* out, const char* name) {
    return CopyWholePath(out, GetFileWithDocPath(name));
}

char* CJovFile::GetFileWithDownloadContentPath(char* out, const char* name) {
    return CopyWholePath(out, GetFileWithDownloadContentPath(name));
}

char* CJovFile::GetFileWithCachePath(char* out, const char* name) {
    return CopyWholePath(out, GetFileWithCachePath(name));
}

char* CJovFile::GetFileWithResPath(char* out, const char* name) {
    return CopyWholePath(out, GetFileWithResPath(name));
}

std::optional<std::string> CJovFile::GetSafeDownloadPath(std::string_view name) {
    // A zero byte would end the path early once it is used as a C string: "sg.dat", a zero byte
    // and "x" would pass the name test and still open "sg.dat".
    if (name.starts_with('/') || name.find('\0') != std::string_view::npos)
        return std::nullopt;
    const std::vector<std::string> segments = SplitPath(name);
    // Any ".." is refused, even in "a/../b", which would stay inside. The name test looks at the
    // first real segment only: "./SG.DAT" is refused, while "sub/sg.dat" is allowed because it
    // lies in a folder of its own. An empty name passes and gives the download folder itself.
    if (std::ranges::count(segments, "..") > 0 || (!segments.empty() && IsTakenInDownloadFolder(segments.front())))
        return std::nullopt;
    // The name is appended as it was given, with its "." and empty segments, since these do not
    // change where it leads.
    return GetFileWithDownloadContentPath(name);
}

// Folders count too, which the engine's own test leaves out.
bool CJovFile::Exists(const char* name) {
    struct stat status {};
    // The empty name is answered first, without asking the engine to look it up.
    return *name && stat(engine::files::fullPath(name).c_str(), &status) == 0;
}
