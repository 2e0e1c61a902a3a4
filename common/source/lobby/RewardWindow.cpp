/*
 * Shows a reward in a popup with three looks: the offer with a collect button, the transfer with
 * that button disabled, and the end with an exit button instead. The owner drives it by calling
 * ShowTransferring and then ShowTransferred; the window itself pays nothing.
 */
#include "lobby/RewardWindow.h"

#include "shell/TextColours.h"
#include "state/AssetPaths.h"

#include <utility>

namespace {

constexpr SPopupStyle kStyle{
    .shadeOpacity = 176, .shadeZ = 5001, .windowZ = 5002, .labelZ = 5003, .menuZ = 5004, .rootZ = 3000};
constexpr SPlace kButtonPlace{kDesignCentreX, 520};

} // namespace

void CRewardWindow::Open(engine::Node& screen, std::string_view title, std::string_view text, CPopup::Callback collect,
                         CPopup::Callback exit) {
    m_popup.Open(&screen, kStyle);
    m_popup.AddWindow(AppImage("ui_generic_window_big.png"), {kDesignCentreX, 386});
    SetColor(m_popup.AddLabel(title, "hatten_white_72.fnt", {kDesignCentreX, 240}), kTextYellow);
    m_message = m_popup.AddLabel(text, "hatten_white_48.fnt", {kDesignCentreX, 340});
    m_amount = m_popup.AddLabel("", "hatten_white_48.fnt", {kDesignCentreX, 420});

    SButtonArt exitArt = AppButtonArt("exit");
    // The exit button shows its pressed picture while it is disabled.
    exitArt.disabled = exitArt.down;
    m_exitButton = m_popup.AddButton(exitArt, kButtonPlace, std::move(exit));
    // Both buttons share one place, so this one stays hidden and disabled until ShowTransferred
    // swaps them.
    SetEnabled(m_exitButton, false);
    SetVisible(m_exitButton, false);
    m_collectButton = m_popup.AddButton(AppButtonArtWithDisabled("collect"), kButtonPlace, std::move(collect));
}

void CRewardWindow::Close() {
    // The popup is closed first; the reset then drops the pointers to its labels and buttons.
    m_popup.Close();
    *this = {};
}

void CRewardWindow::ShowTransferring(std::string_view text) {
    SetText(m_message, text);
    SetEnabled(m_collectButton, false);
}

void CRewardWindow::ShowTransferred(std::string_view text) {
    SetVisible(m_collectButton, false);
    SetVisible(m_exitButton, true);
    SetEnabled(m_exitButton, true);
    SetPosition(m_message, kDesignCentreX, 380);
    SetText(m_message, text);
    SetVisible(m_amount, false);
}
