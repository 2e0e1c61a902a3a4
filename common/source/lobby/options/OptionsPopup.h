// The options screen's pop-up: a window with a title, a text that may be scrolled, and one or two buttons.
#pragma once

#include "platform/engine/Layer.h"
#include "shell/Popup.h"
#include "shell/TextColours.h"

enum ePopupButtons {
    kPopupButtons_Close = 0,
    kPopupButtons_Okay = 1,
    kPopupButtons_OkayCancel = 2,
    kPopupButtons_SupportCancel = 3,
    kPopupButtons_RateNotNow = 4,
};

// A label's anchor also chooses its side of the window and its alignment.
struct sPopupParms {
    const char* window = "ui_generic_window.png";
    const char* titleFont = "hatten_white_48.fnt";
    const char* title = "";
    engine::Vec2 titleAnchor = kCentre;
    engine::Color titleColor = kTextYellow;
    const char* textFont = "hatten_white_42.fnt";
    const char* text = "";
    engine::Vec2 textAnchor = kCentre;
    engine::Color textColor{255, 255, 255};
    ePopupButtons buttons = kPopupButtons_Okay;
    bool topAligned = false; // the text starts under the title
    float scale = 1;
};

class COptionsPopup {
public:
    // Answers whether every piece could be made.
    bool Open(engine::Node& screen, const sPopupParms& parms, const CPopup::Callback& onOkay,
              const CPopup::Callback& onCancel);
    void Close();

    // The text follows a finger that has moved far enough, as far as it overflows the window.
    void BeginDrag(engine::Vec2 point);
    void Drag(engine::Vec2 point);

private:
    bool AddContent(const sPopupParms& parms);
    engine::Label* AddText(const char* text, const char* font, engine::Vec2 anchor, float y, float margin);
    void AddButtons(const sPopupParms& parms, const CPopup::Callback& onOkay, const CPopup::Callback& onCancel);

    CPopup m_popup;
    SDesignRect m_window;
    engine::Node* m_content = nullptr;
    float m_scrollLimit = 0;
    float m_dragStartY = 0;
    float m_dragLastY = 0;
};
