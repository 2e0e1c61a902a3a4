// The window with a progress bar that stands while the lobby waits for the cloud.
#pragma once

#include "shell/Popup.h"

class CStatusPopup {
public:
    void Show(engine::Node& screen, std::string_view text);
    void Hide();

    void SetText(std::string_view text) { ::SetText(m_label, text); }
    void SetFraction(float fraction);

private:
    CPopup m_popup;
    engine::Label* m_label = nullptr;
    engine::Node* m_bar = nullptr;
};

// How full a bar is for the cloud client's download. It starts at a tenth, so that it is never empty.
float GetDownloadFraction();
