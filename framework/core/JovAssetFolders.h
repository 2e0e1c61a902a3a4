// The folders in which art and sound are looked up, without a closing '/'. The game fills them in.
#pragma once

// The app's own, set at launch. A "Res" folder is that of the screen's resolution; a "Common" one serves them all.
inline char g_szAppFontDir[256];
inline char g_szAppImageCommonDir[256];
inline char g_szAppImageResDir[256];
inline char g_szAppSheetCommonDir[256];
inline char g_szAppSheetResDir[256];
inline char g_szAppSoundDir[256];
inline char g_szAppVideoCommonDir[256];
inline char g_szAppVideoResDir[256];

// The running machine's, set when it is chosen.
inline char g_szGameFontDir[256];
inline char g_szGameImageCommonDir[256];
inline char g_szGameImageResDir[256];
inline char g_szGameSheetCommonDir[256];
inline char g_szGameSheetResDir[256];
inline char g_szGameSoundDir[256];
inline char g_szGameVideoCommonDir[256];
inline char g_szGameVideoResDir[256];
