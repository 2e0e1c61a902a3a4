/*
 * Runs the life of the game as a whole. The constructor creates the store object and registers the
 * screens, launch brings up the library, the globals and the store before it shows the first
 * scene, and the destructor takes them down again with the scenes first. The store reports through
 * static functions that get the application as an untyped pointer and pass the call on to its
 * member functions. A purchase goes from the buy callback to consumption, and is credited only
 * when consumption reports success.
 */
#include "app/GameApplication.h"

#include "app/Screens.h"
#include "framework/audio/JovSoundManager.h"
#include "framework/bridges/JovStore.h"
#include "framework/core/JovLib.h"
#include "framework/core/JovSettings.h"
#include "framework/slots/JovReels.h"
#include "framework/widgets/JovLayout.h"
#include "platform/engine/Director.h"
#include "services/Purchases.h"
#include "services/Startup.h"
#include "shell/ScenePreload.h"
#include "state/Globals.h"
#include "state/save/GiftFiles.h"

using engine::Director;

namespace {
constexpr double kFrameInterval = 1.0 / 60;
}

std::unique_ptr<CJovStore> CGameApplication::m_pStore;

CGameApplication::CGameApplication() {
    m_pStore = std::make_unique<CJovStore>();
    RegisterScreens();
}

CGameApplication::~CGameApplication() {
    // The screens go first: they hold sounds and read the state.
    Director::shared().clear();
    m_pStore.reset();
    JovLibShutdown();
    UnloadGame();
    UnloadGlobals();
}

bool CGameApplication::launch() {
    JovLibInit(kDesignWidth, kDesignHeight);
    Director::shared().setFrameInterval(kFrameInterval);
    InitGlobals();
    InitGameData();
    if (m_pStore)
        OpenStore();
    Director::shared().replaceScene(CScenePreload::scene());
    return true;
}

void CGameApplication::OpenStore() {
    // The callbacks are set before InitStore, so that a result it reports early already has a
    // receiver.
    CJovStore::SetRequestProductsCallBack(this, RequestProductsCallbackWrapper);
    CJovStore::SetBuyProductCallback(this, BuyProductsCallbackWrapper);
    CJovStore::SetConsumeProductCallback(this, ConsumeProductCallbackWrapper);
    CJovStore::InitStore(JovLib::g_sSettings.storePublicKey.c_str());
}

void CGameApplication::enterBackground() {
    Director::shared().stopAnimation();
    CJovSoundManager::SharedSoundManager()->Pause();
    // Without this flag nothing is written and the earlier files stay as they are; animation and
    // sound have stopped either way.
    if (!g_bSafeToSaveData)
        return;
    // PayRest comes before SavePlayer, so that what the running screen still owes is in the saved
    // balance.
    if (CScreen* screen = CScreen::Running())
        screen->PayRest();
    SavePlayer();
    cSentGiftsFile().SaveBinary(kSentGiftsFile);
    cReceivedGiftsFilterFile().SaveBinary(kReceivedGiftsFilterFile);
    SaveUserDataToFaceBook(true);
}

void CGameApplication::enterForeground() {
    g_bAppEnteredForeground = true;
    Director::shared().startAnimation();
    CJovSoundManager::SharedSoundManager()->Resume();
    if (JovLib::g_pReels)
        JovLib::g_pReels->ResetReelsTexture();
}

void CGameApplication::RequestProductsCallbackWrapper(void* application) {
    // The pointer was made from a CGameApplication in OpenStore, so the cast back must name that
    // same type.
    static_cast<CGameApplication*>(application)->RequestProductsCallbackFunc();
}

void CGameApplication::BuyProductsCallbackWrapper(void* application, const char* productId, int status) {
    static_cast<CGameApplication*>(application)->BuyProductCallbackFunc(productId, status);
}

void CGameApplication::ConsumeProductCallbackWrapper(void* application, const char* productId, bool success) {
    static_cast<CGameApplication*>(application)->ConsumeProductCallbackFunc(productId, success);
}

void CGameApplication::BuyProductCallbackFunc(const char* productId, int status) {
    if (m_pStore)
        ConsumePurchase(*m_pStore, productId, status);
}

void CGameApplication::ConsumeProductCallbackFunc(const char* productId, bool success) {
    if (success)
        CreditPurchase(productId);
}
