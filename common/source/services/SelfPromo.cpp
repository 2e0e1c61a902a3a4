/*
 * Holds the table of advertised apps and opens their store pages. A row number is the key
 * throughout: row 0 is this game, which OpenStorePage takes by default, and LaunchSelfPromoAd
 * checks the number before it opens the page and logs the row's short code. The table has to keep
 * kNumGameAds rows, since missing ones would be filled with null pointers.
 */
#include "services/SelfPromo.h"

#include "framework/bridges/JovSocial.h"
#include "framework/core/JovSettings.h"
#include "state/AppState.h"

// The rows after our own are placeholders, named after machines of this game.
const std::array<sGameAdInfo, kNumGameAds> g_sGameAdInfo = {{
    {"vq", g_szGameName, kPackageId},
    {"kq", "Kobbel", "com.example.kobbel"},
    {"qj", "Quarrendel", "com.example.quarrendel"},
    {"ew", "Eldwinter", "com.example.eldwinter"},
    {"rq", "Rusquell", "com.example.rusquell"},
    {"hz", "Haskenrue", "com.example.haskenrue"},
    {"lv", "Lustrevale", "com.example.lustrevale"},
    {"sb", "Sabrovene", "com.example.sabrovene"},
    {"wv", "Wistaval", "com.example.wistaval"},
    {"my", "Mistryn", "com.example.mistryn"},
    {"gx", "Glissander", "com.example.glissander"},
    {"pw", "Pellowick", "com.example.pellowick"},
    {"nb", "Nemblart", "com.example.nemblart"},
    {"kr", "Crestomir", "com.example.crestomir"},
    {"fz", "Ferrimund", "com.example.ferrimund"},
    {"ev", "Estovarre", "com.example.estovarre"},
    {"ub", "Umbravine", "com.example.umbravine"},
    {"qm", "Quillmont", "com.example.quillmont"},
    {"sf", "Saffrowel", "com.example.saffrowel"},
    {"cq", "Cantivar", "com.example.cantivar"},
    {"km", "Kelmaro", "com.example.kelmaro"},
    {"nq", "Nantreve", "com.example.nantreve"},
    {"hb", "Hobrevant", "com.example.hobrevant"},
    {"ik", "Iskarelle", "com.example.iskarelle"},
    {"ys", "Ysmeralt", "com.example.ysmeralt"},
    {"nv", "Nauvelline", "com.example.nauvelline"},
    {"ot", "Oltramesh", "com.example.oltramesh"},
    {"ln", "Loranthe", "com.example.loranthe"},
}};

// Does not check the row, so a caller must pass one from 0 to kNumGameAds - 1. The address is the
// configured prefix with the package id directly after it.
void OpenStorePage(int row) {
    CJovSocial().OpenURL((JovLib::g_sSettings.storePageUrl + g_sGameAdInfo[row].packageId).c_str());
}

void LaunchSelfPromoAd(int row) {
    if (row < 0 || row >= kNumGameAds)
        return;
    OpenStorePage(row);
    LogEvent("Redirect", "Game", g_sGameAdInfo[row].code);
}
