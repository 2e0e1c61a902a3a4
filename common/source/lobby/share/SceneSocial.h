// The layer that the lobby lays over itself for sharing the app. The lobby goes on advancing the clock beneath it.
#pragma once

#include "framework/audio/SoundHandle.h"
#include "platform/engine/Layer.h"
#include "shell/Popup.h"

class CSceneSocial : public engine::Layer {
public:
    // While shown, the layer keeps from its host every touch that no button takes.
    void ShowPopup(engine::Layer* host);
    void DestroyPopup();

    static bool HasGiftFromFriend(std::string_view id);
    static bool CanSendGiftToFriend(std::string_view id);

private:
    void CreateShareTab();
    void DestroyShareTab();

    CPopup m_shareTab;
    CSoundHandle m_shareSound;
};
