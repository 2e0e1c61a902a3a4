// The game's folders, whole-file operations, and the readers of little-endian save data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t kJovMaxPath = 256;

struct SJovFileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using JovFileHandle = std::unique_ptr<FILE, SJovFileCloser>;

class CJovFile {
public:
    enum eComparison {
        kSame = 0,
        kFirstUnreadable = -1,
        kSecondUnreadable = -2,
        kLengthsDiffer = -3,
        kBytesDiffer = -4,
    };

    enum eReplaceResult { kReplaced, kNotOpened, kHeaderNotWritten, kBodyNotWritten };

    // Folders end in '/'.
    static const char* GetDocPath();
    static const char* GetDownloadContentPath();
    static const char* GetCachePath();
    static const char* CreateCachePath() { return GetCachePath(); }

    static std::string GetFileWithDocPath(std::string_view name);
    static std::string GetFileWithDownloadContentPath(std::string_view name);
    static std::string GetFileWithCachePath(std::string_view name);
    // Looks a resource up through the engine's search paths.
    static std::string GetFileWithResPath(std::string_view name);

    // The same into a buffer of kJovMaxPath, which they answer. A path that does not fit becomes the empty text.
    static char* GetFileWithDocPath(char* out, const char* name);
    static char* GetFileWithDownloadContentPath(char* out, const char* name);
    static char* GetFileWithCachePath(char* out, const char* name);
    static char* GetFileWithResPath(char* out, const char* name);
    static char* MakeFullPathFromRelative(char* out, const char* name) { return GetFileWithResPath(out, name); }

    // Where a file or folder named by the network may go: the download folder followed by `name`. Nothing when the
    // name is absolute, climbs out, or would take the place of one of the player's own files, which share the folder.
    static std::optional<std::string> GetSafeDownloadPath(std::string_view name);

    static bool Exists(const char* name);
    // These two ask the host. When it does not answer, the path exists and was not removed.
    static bool PathExists(const char* path);
    static bool RemoveDir(const char* path);

    static bool CreateDir(const char* path);
    // Makes every folder along the path.
    static bool CreatePath(const char* path);

    static std::optional<std::vector<uint8_t>> ReadFile(const char* path);
    // Writes beside the target, flushes to the disk and renames, so that whatever happens the target holds either all
    // of its old bytes or all of the new ones. CopyFile does the same.
    static bool ReplaceFile(const char* path, std::span<const uint8_t> bytes);
    // The same for a file in two pieces, telling how far it got.
    static eReplaceResult ReplaceFile(const char* path, std::span<const uint8_t> header, std::span<const uint8_t> body);
    static bool CopyFile(const char* source, const char* target);
    // An eComparison. `position` becomes 0, or the length when equally long files differ after their first byte.
    static int CompareFiles(const char* first, const char* second, long* position);

    static const char* GetExt(const char* name);
    static const char* StripPath(const char* name);

    static bool ExcludeFileFromBackup(const char* /*path*/) { return true; }
    static bool ExcludePathFromBackup(const char* /*path*/) { return true; }

    // The width of a "long" in the save being read: 4 for a save of the 32-bit build.
    static inline int g_nSizeOfLong = 8;

    // Each reads one value and answers the position after it. The caller sees to it that the bytes are there.
    static const uint8_t* ReadBool(const uint8_t* position, bool* out);
    static const uint8_t* ReadInt(const uint8_t* position, int* out);
    static const uint8_t* ReadDWord(const uint8_t* position, unsigned long* out);
    static const uint8_t* ReadUnsignedLong(const uint8_t* position, unsigned long* out);
    static const uint8_t* ReadLong(const uint8_t* position, long* out);
    // Amounts were "long"s up to save version 12 and have 8 bytes since.
    static const uint8_t* ConvertDWordToCredit(int version, const uint8_t* position, unsigned long long* out);
    static const uint8_t* ConvertDWordToExperience(int version, const uint8_t* position, unsigned long long* out);
};

// The framework data file, in the documents folder, keeps JovLib::g_bDisableKeychain and g_bDisableAnalytics.
inline constexpr char kJovDataFileName[] = "vq_jovdata.dat";

// True when the file is absent or whole.
bool JovLoadGlobalData(const char* name);
bool JovSaveGlobalData(const char* name);
