// The windows that ask the player to rate, share, buy or update. Their buttons call the lobby.
#pragma once

#include "lobby/menu/popups/ReminderRules.h"
#include "shell/Popup.h"

class CSceneMenu;

class CReminders {
public:
    explicit CReminders(CSceneMenu& lobby) : m_lobby(lobby) {}

    void Show(eMenuPopup kind);
    void Hide();
    bool IsShown() const { return m_popup.IsOpen(); }

private:
    struct SKind;
    using Handler = void (CSceneMenu::*)(engine::MenuItem*);

    static const SKind kKinds[];

    void AddWindow(const SKind& kind);
    CPopup::Callback Call(Handler handler) const;

    void AddRateRequest();
    void AddShareButtons();
    void AddSaleOverlay();
    void AddPresetSale();
    void AddSelfPromo();

    CSceneMenu& m_lobby;
    CPopup m_popup;
    int m_halfWidth = 0;
    int m_halfHeight = 0;
};
