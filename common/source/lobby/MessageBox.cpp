/*
 * Builds a box with a title, a text and one button on a given screen, and runs the caller's
 * function when the button is pressed.
 */
#include "lobby/MessageBox.h"

#include "framework/core/JovLib.h"
#include "shell/TextColours.h"
#include "state/Globals.h"

bool CMessageBox::Open(engine::Node& screen, const char* title, const char* text, std::function<void()> onOkay) {
    m_popup.Open(&screen);
    m_popup.AddWindow(AppImage("ui_generic_window.png"), {.x = kDesignCentreX, .y = kDesignCentreY, .scale = 1.3f});
    SetColor(m_popup.AddLabel(title, "hatten_white_48.fnt", {kDesignCentreX, 270}), kTextYellow);
    m_popup.AddLabel(text, "hatten_white_42.fnt", {kDesignCentreX, 360});
    // The handler keeps `this`, so the box must outlive its button.
    m_popup.AddButton("window_back", {kDesignCentreX, 460, kTopCentre}, [this, onOkay = std::move(onOkay)](auto*) {
        PlayCommonSound(kCommonSound_GenericButton);
        // The purge is left out of the closing and done here for textures and fonts alone, before
        // the caller's function runs.
        m_popup.CloseWithoutPurge();
        JovPurgeData(kJovPurge_Textures | kJovPurge_Fonts);
        onOkay();
    });
    return m_popup.IsComplete();
}

bool CMessageBox::OpenCommError(engine::Node& screen, std::function<void()> onOkay) {
    return Open(screen, "COMMUNICATIONS ERROR",
                "Cannot connect to Google Play store.\nCheck your wifi and cellular data settings.", std::move(onOkay));
}
