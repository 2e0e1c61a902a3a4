// The column of buttons that the dash's menu button opens. It is on the screen for as long as the object lives.
#pragma once

#include "shell/Popup.h"

class CSubMenu {
public:
    struct SCallbacks {
        CPopup::Callback payTable, soundOn, soundOff, autoSpin, lobby, menu;
    };

    CSubMenu(engine::Node& screen, const SCallbacks& callbacks, bool autoSpinAllowed);
    ~CSubMenu() { m_popup.Close(); }

    void ShowMuted(bool muted);

private:
    CPopup m_popup;
    engine::MenuItem* m_soundOn = nullptr;
    engine::MenuItem* m_soundOff = nullptr;
};
