/*
 * Builds a reminder window from a table row chosen by its kind. Show opens the pop-up, adds the
 * window picture, and then the close button, the special content and the row's own button. The
 * picture comes first because it sets the half width and half height from which later pieces are
 * placed. Buttons call member functions of the lobby.
 */
#include "lobby/menu/popups/Reminders.h"

#include "framework/core/JovString.h"
#include "framework/widgets/JovButton.h"
#include "lobby/menu/SceneMenu.h"
#include "platform/engine/Sheet.h"
#include "services/AppceleratorWrapper.h"
#include "services/SelfPromo.h"
#include "state/Globals.h"
#include "state/PresetSales.h"

namespace {

constexpr int kCentreY = 350;
constexpr int kTopY = -180; // some pieces are placed from here
constexpr float kWindowScale = 1.25f;
// Stands in for the size of a window whose row names no picture. It is not scaled: the halves come
// to 320 and 180.
constexpr engine::Size kWindowWithoutPicture{640, 360};
constexpr int kOverlayZ = 3;
constexpr float kWidestSaleTitle = 560;
constexpr char g_pWhatsNewText[] = "* Bug and stability fixes\n\n\n";

int GetNumAdSheets() {
    return JovLib::g_bIsLowRes ? 1 : 4;
}

std::string AdSheet(int number) {
    return AppImage(JovFormat("buttons/ui_btn_ads_%d.plist", number));
}

} // namespace

// One row of kKinds, which is indexed by eMenuPopup, so the rows must stay in the order of the
// enum. A null field leaves that piece out.
struct CReminders::SKind {
    struct SButton {
        const char* art = nullptr;
        int x = kDesignCentreX;
        int y = 0;
        Handler handler = nullptr;
    };

    const char* window = nullptr;
    // The width is scaled by kWindowScale for every kind; this changes the height alone.
    float scaleY = kWindowScale;
    bool closable = true;
    SButton button = {};
    // Runs once the window's size is known and before the row's button is added.
    void (CReminders::*addContent)() = nullptr;
};

// By eMenuPopup.
const CReminders::SKind CReminders::kKinds[] = {
    {.window = "ui_window_blank.png", .scaleY = 1.5f, .addContent = &CReminders::AddRateRequest},
    {.window = "ui_window_share.png", .addContent = &CReminders::AddShareButtons},
    {.window = "ui_window_store.png", .button = {.art = "store", .y = 410, .handler = &CSceneMenu::BuyButtonCallback}},
    {.window = "ui_window_locked.png"},
    {.window = "ui_window_update_required.png",
     .closable = false,
     .button = {.art = "update", .y = 422, .handler = &CSceneMenu::UpdateButtonCallback}},
    {.window = "ui_window_update_optional.png",
     .button = {.art = "update", .y = 422, .handler = &CSceneMenu::UpdateButtonCallback}},
    {.window = "ui_window_coin_sale.png",
     .button = {.art = "store", .x = 656, .y = 482, .handler = &CSceneMenu::PopupBuyCallback},
     .addContent = &CReminders::AddSaleOverlay},
    {.window = "ui_window_maintenance.png"},
    {.window = "ui_window_special_sale.png",
     .button = {.art = "store", .y = 482, .handler = &CSceneMenu::PopupFirstTimeSaleCoinsBuyCallback}},
    {.button = {.art = "store", .y = 408, .handler = &CSceneMenu::BuyButtonCallback},
     .addContent = &CReminders::AddPresetSale},
    {.window = "ui_window_blank.png", .addContent = &CReminders::AddSelfPromo},
};

void CReminders::Show(eMenuPopup popup) {
    // The kind must have a row: kMenuPopup_None is -1 and would index before the table.
    const SKind& kind = kKinds[popup];
    m_popup.Open(&m_lobby, kReminderStyle);
    AddWindow(kind);
    // The close button sits on the top right corner. For the window without a picture that is 320
    // right of the centre, at y 350 - 180 = 170.
    if (kind.closable)
        m_popup.AddCloseButton({kDesignCentreX + m_halfWidth, kCentreY - m_halfHeight},
                               Call(&CSceneMenu::ClosePopupCallback));
    if (kind.addContent)
        (this->*kind.addContent)();
    if (kind.button.art)
        m_popup.AddButton(kind.button.art, {kind.button.x, kind.button.y}, Call(kind.button.handler));
}

void CReminders::Hide() {
    m_popup.Close();
}

void CReminders::AddWindow(const SKind& kind) {
    const SPlace place{kDesignCentreX, kCentreY, kCentre, {kWindowScale, kind.scaleY}};
    engine::Size size = kWindowWithoutPicture;
    if (const engine::Node* window = kind.window ? m_popup.AddWindow(AppImage(kind.window), place) : nullptr)
        size = {window->contentSize().width * place.scale.x, window->contentSize().height * place.scale.y};
    m_halfWidth = static_cast<int>(size.width) / 2;
    m_halfHeight = static_cast<int>(size.height) / 2;
}

CPopup::Callback CReminders::Call(Handler handler) const {
    // The callback keeps a pointer to the lobby and gets the menu item when called, so the lobby
    // must outlive the pop-up's buttons.
    return std::bind_front(handler, &m_lobby);
}

void CReminders::AddRateRequest() {
    // The window's top edge is at 350 - m_halfHeight, so the title is 40 below it, whatever the
    // height of the picture.
    m_popup.AddLabel(JovFormat("What's New in Version %s", g_szVersion), "futura_gold_bold_64.fnt",
                     {kDesignCentreX, 390 - m_halfHeight, kCentre, 0.66666f});
    m_popup.AddLabel(g_pWhatsNewText, "calibri_bold_white_36.fnt", {kDesignCentreX, kCentreY});
    // Measured from the bottom edge, at 350 + m_halfHeight: the two lines and the button stand
    // 144, 104 and 48 above it.
    m_popup.AddLabel("Enjoying Zendara?", "calibri_bold_white_44.fnt", {kDesignCentreX, m_halfHeight + 206});
    m_popup.AddLabel("Please tell us how we're doing.", "calibri_bold_white_36.fnt",
                     {kDesignCentreX, m_halfHeight + 246});
    m_popup.AddButton("rate", {kDesignCentreX, m_halfHeight + 302}, Call(&CSceneMenu::PopupRateCallback));
}

void CReminders::AddShareButtons() {
    const auto at = [](int x) { return SPlace{x, 410, kCentre, 0.7f}; };
    // This button is shown but disabled, hence the art that includes a disabled picture.
    SetEnabled(m_popup.AddButton(AppButtonArtWithDisabled("facebook"), at(392), Call(&CSceneMenu::FacebookCallback)),
               false);
    m_popup.AddButton("twitter", at(512), Call(&CSceneMenu::TwitterCallback));
    m_popup.AddButton("email", at(632), Call(&CSceneMenu::EmailCallback));
}

void CReminders::AddSaleOverlay() {
    // The overlay exists for double and triple sales; with another type the window stays as it is.
    if (g_eSaleType != kSale_Double && g_eSaleType != kSale_Triple)
        return;
    m_popup.AddWindow(AppImage(g_eSaleType == kSale_Double ? "ui_sale_overlay_2x.png" : "ui_sale_overlay_3x.png"),
                      {196, 478 + kTopY, kTopLeft, 1, kOverlayZ});
}

void CReminders::AddPresetSale() {
    const sPresetSale* sale = g_pAppcelerator ? g_pAppcelerator->GetPresetSale() : nullptr;
    // Without a sale the content is left out, but Show still adds the close and store buttons.
    if (!sale)
        return;

    // The picture depends on the sale and is added here, not by AddWindow. The half sizes
    // therefore remain 320 and 180, and the burst below is centred on the top left corner they
    // give.
    m_popup.AddWindow(AppImage(JovFormat("preset_sales/%s", sale->picture)),
                      {kDesignCentreX, kCentreY, kCentre, kWindowScale});
    if (const char* burst = GetSaleBurstArt(sale->type))
        m_popup.AddWindow(AppImage(burst),
                          {kDesignCentreX - m_halfWidth, kCentreY - m_halfHeight, kCentre, 0.6f, kOverlayZ});
    if (!sale->title)
        return;

    engine::Label* title =
        m_popup.AddLabel(JovFormat("%s\nSALE", sale->title), "futura_gold_bold_64.fnt", {kDesignCentreX, 430 + kTopY});
    // A title 700 wide gets the factor 560 / 700 = 0.8. Its width alone is squeezed, so the height
    // of the letters does not change.
    if (title && title->contentSize().width > kWidestSaleTitle)
        title->setScaleX(FittedScale(kWidestSaleTitle / title->contentSize().width, kFit_Common).x);
}

// The sheets' frames leave the cache with the purge that follows every reminder.
void CReminders::AddSelfPromo() {
    // This marks the row as offered, so it is called once for each showing and the row is kept for
    // the text, the art and the tag.
    const int row = TakeSelfPromoRow();
    const sGameAdInfo& app = g_sGameAdInfo[row];
    m_popup.AddLabel(
        JovFormat("IF YOU LIKE THIS GAME TRY\n\n%s\n\nTAP THE BUTTON TO THE LEFT\nTO INSTALL IT NOW", app.title),
        "hatten_white_44.fnt", {608, kCentreY, kCentre, 0.9f});

    // The sheets are loaded before the button is created, because its two pictures are frames from
    // them.
    for (int number = 1; number <= GetNumAdSheets(); ++number)
        engine::Sheet::load(AdSheet(number));
    CJovButton* button = CJovButton::create(JovFormat("ui_btn_ad_%s_up.png", app.code).c_str(),
                                            JovFormat("ui_btn_ad_%s_down.png", app.code).c_str(),
                                            Call(&CSceneMenu::SelfPromoButtonCallback));
    if (AddNode(m_popup.Menu(), button, {216, 372 + kTopY, kTopLeft, 1.125f}))
        button->setTag(row + 1);
}
