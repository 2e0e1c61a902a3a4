// Where the files of the app and of the running machine lie.
#pragma once

#include <string>
#include <string_view>

#include "framework/core/JovAssetFolders.h"

struct sGameInfo;

inline char g_szAssetBaseDir[256] = "assets";
inline char g_szAppDir[256] = "vq";
inline char g_szResDir[5] = "hi";

// Chooses the resolution's folder and sets the app's folders.
void SetAppFolders();

// The longest download folder, with its closing '/', in which the folders of every machine can be named.
inline constexpr std::size_t kMaxDownloadPathLength = sizeof g_szGameImageResDir - sizeof "assets/xyz/images/hi";

// Sets the game folders: among the app's assets for a built-in machine, else in the download folder. When they are
// too long they become empty, and the machine fails to load.
void SetGameFolders(const sGameInfo& game);

// The folder that a machine's download is unpacked into.
std::string GetGameDownloadFolder(const char* code);

// A file's path in each folder. The name may begin with a subfolder. Empty while the folder is.
std::string AppImage(std::string_view name);
std::string AppCommonImage(std::string_view name);
std::string AppSheet(std::string_view name);
std::string AppFont(std::string_view name);
std::string GameImage(std::string_view name);
std::string GameCommonImage(std::string_view name);
std::string GameSheet(std::string_view name);
std::string GameFont(std::string_view name);

// These two are already looked up through the engine's search paths, as the sound manager needs them.
std::string AppSound(std::string_view name);
std::string GameSound(std::string_view name);

enum eAssetPath : int {
    kAssetPath_AppImageCommon = 1,
    kAssetPath_AppImageRes = 2,
    kAssetPath_AppSound = 3,
    kAssetPath_AppSheetCommon = 4,
    kAssetPath_AppSheetRes = 5,
    kAssetPath_AppVideoCommon = 6,
    kAssetPath_AppVideoRes = 7,
    kAssetPath_GameImageCommon = 8,
    kAssetPath_GameImageRes = 9,
    kAssetPath_GameSound = 10,
    kAssetPath_GameSheetCommon = 11,
    kAssetPath_GameSheetRes = 12,
    kAssetPath_GameVideoCommon = 13,
    kAssetPath_GameVideoRes = 14,
};

// The folder of an eAssetPath; null for any other number.
const char* GetAssetPath(int kind);
