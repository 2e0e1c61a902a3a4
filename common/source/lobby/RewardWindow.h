// The window in which the lobby and the inbox hand over a reward: announced, then transferred, then done with.
#pragma once

#include "shell/Popup.h"

class CRewardWindow {
public:
    // With its collect button. The exit button takes that one's place when the transfer is over.
    void Open(engine::Node& screen, std::string_view title, std::string_view text, CPopup::Callback collect,
              CPopup::Callback exit);
    void Close();
    bool IsOpen() const { return m_popup.IsOpen(); }

    void ShowAmount(std::string_view amount) { SetText(m_amount, amount); }
    void ShowTransferring(std::string_view text);
    void ShowTransferred(std::string_view text);

private:
    CPopup m_popup;
    engine::Label* m_message = nullptr;
    engine::Label* m_amount = nullptr;
    engine::MenuItem* m_exitButton = nullptr;
    engine::MenuItem* m_collectButton = nullptr;
};
