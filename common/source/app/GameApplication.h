// The game as its host sees it: launch, background, foreground and teardown. It also hears the store's results.
#pragma once

#include "platform/engine/Application.h"

#include <memory>

class CJovStore;

class CGameApplication : public engine::Application {
public:
    static std::unique_ptr<CJovStore> m_pStore;

    CGameApplication();
    ~CGameApplication() override;

    // The host has set the window's size and the engine's folders. See also CStartupScreen::HasFailed.
    bool launch() override;
    // Saves the player.
    void enterBackground() override;
    void enterForeground() override;

    static void RequestProductsCallbackWrapper(void* application);
    static void BuyProductsCallbackWrapper(void* application, const char* productId, int status);
    static void ConsumeProductCallbackWrapper(void* application, const char* productId, bool success);

    void RequestProductsCallbackFunc() {}
    void BuyProductCallbackFunc(const char* productId, int status);
    void ConsumeProductCallbackFunc(const char* productId, bool success);

private:
    void OpenStore();
    void InitGameData() {}
    void UnloadGame() {}
};
