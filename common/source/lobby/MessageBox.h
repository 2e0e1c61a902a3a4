// The message box of the store, the wheel and the free coins: a yellow title, a text and one button.
#pragma once

#include "shell/Popup.h"

class CMessageBox {
public:
    // Each answers whether every piece could be made. The button closes the box before it calls `onOkay`.
    bool Open(engine::Node& screen, const char* title, const char* text, std::function<void()> onOkay);
    bool OpenCommError(engine::Node& screen, std::function<void()> onOkay);

private:
    CPopup m_popup;
};
