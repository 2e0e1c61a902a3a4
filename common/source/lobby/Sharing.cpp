/*
 * Puts together the address of the game's store page and a Facebook post that invites others to
 * play, both from the shared settings.
 */
#include "lobby/Sharing.h"

#include "framework/bridges/JovSocial.h"
#include "framework/core/JovSettings.h"
#include "framework/core/JovString.h"
#include "services/SelfPromo.h"
#include "state/AppState.h"

std::string GetStorePageAddress() {
    // The package id is appended as it is, so the setting must end right where the id belongs.
    return JovLib::g_sSettings.storePageUrl + kPackageId;
}

void SendSocialPost() {
    const SJovSettings& settings = JovLib::g_sSettings;
    // The GC parameter carries the code from this game's own row in g_sGameAdInfo.
    const std::string redirect =
        settings.webSiteUrl + JovFormat("/redirect_mobile_store.asp?GC=%s&MC=google", g_sGameAdInfo[g_nOurGameAd].code);
    const std::string picture = settings.webSiteUrl + "/graphics/vq_facebook_icon.png";
    CJovSocial::SendFacebook(JovFormat("app_id=%s&redirect_uri=%s&link=%s&picture=%s&name=%s&description=%s",
                                       settings.socialAppId.c_str(), redirect.c_str(), settings.productsPageUrl.c_str(),
                                       picture.c_str(), g_szGameName,
                                       "Zendara is a free slot machine game, so download it and come spin with me!")
                                 .c_str());
}
