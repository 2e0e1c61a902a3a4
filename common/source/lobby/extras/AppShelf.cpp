/*
 * Lays out the other games as a row of buttons, four of them visible, and scrolls through them
 * with two arrows. Build creates the nodes for the whole list once; after that, scrolling and
 * enabling change m_first or m_enabled and call UpdateAds, which places, shows and enables
 * everything anew. The rows of g_sGameAdInfo include this game while app indexes leave it out, and
 * RowOf leads from one to the other.
 */
#include "lobby/extras/AppShelf.h"

#include "framework/core/JovDevice.h"
#include "framework/core/JovString.h"
#include "framework/widgets/JovButton.h"
#include "framework/widgets/JovMenu.h"
#include "platform/engine/Sheet.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

constexpr int kShown = 4;
// Scrolling stops here, with the last four apps in view.
constexpr int kLastFirst = CAppShelf::kNumApps - kShown;
constexpr int kFirstAppTag = 100;
constexpr int kArrowZ = 101;
constexpr int kStripZ = 104;
constexpr int kLabelZ = 105;
constexpr int kAdSheets = 4;
constexpr char kFont[] = "calibri_bold_white_36.fnt";

bool IsInstalled(int row) {
    return JovIsAppInstalled(g_sGameAdInfo[row].packageId);
}

// Steps over this game's own row: if that is row 3, apps 2, 3 and 4 are rows 2, 4 and 5.
int RowOf(int app) {
    return app < g_nOurGameAd ? app : app + 1;
}

} // namespace

int CAppShelf::GetInstallCount() {
    int count = 0;
    for (int app = 0; app < kNumApps; ++app)
        count += IsInstalled(RowOf(app));
    return count;
}

bool CAppShelf::Build(CPopup& page, const std::function<void(int row)>& onApp) {
    // One sheet at low resolution, otherwise four, loaded ahead of the buttons made below.
    for (int sheet = 1; sheet <= (JovLib::g_bIsLowRes ? 1 : kAdSheets); ++sheet)
        engine::Sheet::load(AppImage(JovFormat("buttons/ui_btn_ads_%d.plist", sheet)));
    for (int app = 0; app < kNumApps; ++app) {
        m_apps[app].row = RowOf(app);
        if (!AddApp(page, m_apps[app], onApp))
            return false;
    }
    if (!AddArrows(page))
        return false;
    // Has to come after the arrows, because it leads to UpdateArrowButtons, which uses both
    // pointers.
    SetEnabled(true);
    return true;
}

bool CAppShelf::AddApp(CPopup& page, SApp& app, const std::function<void(int row)>& onApp) {
    const std::string up = JovFormat("ui_btn_ad_%s_up.png", g_sGameAdInfo[app.row].code);
    const std::string down = JovFormat("ui_btn_ad_%s_down.png", g_sGameAdInfo[app.row].code);
    // The row is copied into the handler, so a press reports the right game wherever the button
    // has been scrolled to.
    app.button =
        CJovButton::create(up.c_str(), down.c_str(), up.c_str(), [onApp, row = app.row](auto*) { onApp(row); });
    if (!app.button)
        return false;
    AddNode(page.Menu(), app.button, {.scale = 1.25f})->setTag(kFirstAppTag + app.row);

    app.amount = page.AddLabel(FormatCredits(g_nDailyBonusCredits, true, false), kFont, {.z = kLabelZ});
    app.strip = page.Adopt(CJovSprite::CreateTexture(0, 0, 164, 30, 212, 12, 12, 255), kStripZ);
    app.installed = page.AddLabel("INSTALLED", "calibri_bold_white_28.fnt", {.z = kLabelZ});
    // The strip is used just below, so a missing piece must end the build first.
    if (!page.IsComplete())
        return false;
    app.strip->setAnchor(kCentre);
    return true;
}

bool CAppShelf::AddArrows(CPopup& page) {
    CJovMenu* menu = page.Adopt(CJovMenu::menuWithItems(), kArrowZ);
    m_leftArrow = AddButton(menu, AppButtonArtWithDisabled("arrow_left"), {0, kDesignCentreY, kMiddleLeft},
                            [this](auto*) { LeftArrowButtonCallback(); });
    m_rightArrow = AddButton(menu, AppButtonArtWithDisabled("arrow_right"), {939, kDesignCentreY, kMiddleLeft},
                             [this](auto*) { RightArrowButtonCallback(); });
    menu->setMenuHoldButtonCallback([this](engine::MenuItem* arrow) { MenuHoldButtonCallback(arrow); });
    return m_leftArrow && m_rightArrow;
}

void CAppShelf::SetEnabled(bool enabled) {
    m_enabled = enabled;
    UpdateAds();
}

// Holding an arrow jumps to its end of the list, where a press moves by one app.
void CAppShelf::MenuHoldButtonCallback(const engine::MenuItem* arrow) {
    ScrollTo(arrow == m_leftArrow ? 0 : kLastFirst);
}

void CAppShelf::ScrollTo(int first) {
    PlayCommonSound(kCommonSound_GenericButton);
    // The arrow handlers pass m_first - 1 or m_first + 1 unchecked; the clamp keeps the four
    // places filled.
    m_first = std::clamp(first, 0, kLastFirst);
    UpdateAds();
}

void CAppShelf::UpdateAds() {
    // Slots count from the first visible app: with m_first at 2, app 0 has slot -2 and app 5 has
    // slot 3, the last one shown.
    for (int slot = -m_first; const SApp& app : m_apps) {
        const bool shown = slot >= 0 && slot < kShown;
        // An app out of view is not looked up and counts as not installed, which keeps its strip
        // and label hidden.
        const bool installed = shown && IsInstalled(app.row);
        // Slots 0 to 3 lie at x = 194, 406, 618 and 830. The slot may move on here because `shown`
        // has already used it.
        const int x = 194 + 212 * slot++;
        const auto put = [x](engine::Node* node, int y, bool visible) {
            SetPosition(node, x, y);
            node->setVisible(visible);
        };
        put(app.button, kDesignCentreY, shown);
        put(app.amount, 584, shown);
        put(app.strip, 520, installed);
        put(app.installed, 520, installed);
        app.button->setEnabled(m_enabled && !installed);
    }
    UpdateArrowButtons();
}

void CAppShelf::UpdateArrowButtons() {
    // An arrow is disabled at its own end of the list as well as while the whole shelf is.
    m_leftArrow->setEnabled(m_enabled && m_first > 0);
    m_rightArrow->setEnabled(m_enabled && m_first < kLastFirst);
}
