/*
 * Shows a game's help pages one at a time between a top and a bottom dash, with buttons to turn
 * them and to leave. SetFileList names the pages, and init then makes a hidden sprite for each and
 * shows the current one, so the list has to be set before init. Some file names mark a template,
 * whose picture depends on the current math model and which may get rows drawn over it. Turning a
 * page only swaps which sprite is visible.
 */
#include "game/help/SceneHelp.h"

#include "framework/core/JovString.h"
#include "framework/slots/JovMathModel.h"
#include "game/help/PayTableLayout.h"
#include "game/help/TemplatePage.h"
#include "shell/Popup.h"
#include "shell/SceneFactory.h"
#include "shell/Sheets.h"
#include "shell/Transitions.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

enum eHelpZOrder { kZDash = 1000, kZTitleBox = 1001, kZTitle = 1002, kZButtons = 2000 };
enum eTemplate { kTemplate_None = 0, kTemplate_Features = 1, kTemplate_Pays = 2, kTemplate_Plain = 3 };

constexpr int kButtonY = 733;
constexpr float kFadeSeconds = 0.25f;

// The digit before "_math_tmpl" gives the kind: a name with "_2_math_tmpl" in it is a pay page. A
// name without such a mark is a finished picture.
eTemplate GetTemplate(const std::string& file) {
    for (eTemplate kind : {kTemplate_Features, kTemplate_Pays, kTemplate_Plain})
        if (file.find(JovFormat("_%d_math_tmpl", kind)) != std::string::npos)
            return kind;
    return kTemplate_None;
}

// Needs a current math model. A game code of "AB" gives "_ab.png", as the whole suffix is put in
// lower case.
std::string ModelSuffix() {
    std::string suffix = JovFormat("_%s.png", g_pCurrentMathModel->GetGameCode());
    JovStrlwr(suffix.data());
    return suffix;
}

} // namespace

engine::Scene* CSceneHelp::scene() {
    return MakeScene<CSceneHelp>();
}

void CSceneHelp::SetFileList(int count, const SHelpScreenInfo* pages, std::span<const sSymbolInfo> symbols) {
    m_pages.clear();
    // Pages beyond kMaxPages are dropped without notice.
    for (int page = 0; page < std::min(count, kMaxPages); ++page)
        m_pages.push_back({.common = pages[page].common, .file = pages[page].file});
    m_currentPage = 0;
    m_symbols = symbols;
}

bool CSceneHelp::init() {
    // Stops at the first page that fails, and then the frame is not built either.
    const bool built = std::ranges::all_of(m_pages, [this](SPage& page) { return AddPage(page); }) && AddFrame();
    if (built && !m_pages.empty())
        m_pages[m_currentPage].sprite->setVisible(true);

    scheduleUpdate();
    LogEvent("Entered", "Entered", "Help_Game");
    setBackKeyEnabled(true);
    return built;
}

bool CSceneHelp::AddPage(SPage& page) {
    const eTemplate kind = GetTemplate(page.file);
    // Only a template needs the model, to complete its file name; other pages work without one.
    if (kind != kTemplate_None && !g_pCurrentMathModel)
        return false;
    const std::string name = kind == kTemplate_None ? page.file : page.file + ModelSuffix();
    page.sprite = AddHidden(this, CJovSprite::create(page.common ? AppImage("helpscreens/" + name) : GameImage(name)),
                            {.y = kHelpPageTop, .anchor = kTopLeft});
    if (!page.sprite)
        return false;
    // With no symbols given, a template page stays as its bare picture.
    if (kind == kTemplate_None || m_symbols.empty())
        return true;

    const CTemplatePage overlay(*page.sprite, *g_pCurrentMathModel, m_symbols, m_fSymbolScale);
    if (kind == kTemplate_Pays)
        overlay.AddPayRows();
    // Only the feature row can make the page fail here; pay and plain templates end with true.
    return kind != kTemplate_Features || overlay.AddFeatureRow(m_pszCaption);
}

bool CSceneHelp::AddFrame() {
    const bool framed =
        AddSprite(this, AppImage("ui_generic_dash_top.png"), {.anchor = kTopLeft, .z = kZDash}) &&
        AddSprite(this, AppImage("ui_generic_dash_bottom.png"), {.y = 694, .anchor = kTopLeft, .z = kZDash}) &&
        AddSprite(this, AppImage("ui_blank_box.png"), {.x = 512, .y = 1, .anchor = kTopCentre, .z = kZTitleBox});
    // The result is not tested, so a missing title does not make init fail.
    AddLabel(this, "PAY TABLE", AppFont("hatten_white_48.fnt"), {.x = 512, .y = 8, .anchor = kTopCentre, .z = kZTitle});

    engine::Menu* menu = AddMenu(this, kZButtons);
    auto* previous = AddButton(menu, AppButtonArtWithDisabled("prev"), {200, kButtonY},
                               [this](auto* sender) { onPrevButtonCallback(sender); });
    auto* back = AddButton(menu, AppButtonArtWithDisabled("back"), {512, kButtonY},
                           [this](auto* sender) { onBackButtonCallback(sender); });
    auto* next = AddButton(menu, AppButtonArtWithDisabled("next"), {824, kButtonY},
                           [this](auto* sender) { onNextButtonCallback(sender); });
    // With one page or none there is nothing to turn to; the buttons are still made, as the return
    // below tests them.
    SetVisible(previous, m_pages.size() > 1);
    SetVisible(next, m_pages.size() > 1);
    return framed && previous && back && next;
}

void CSceneHelp::onExit() {
    unscheduleUpdate();
    CScreen::onExit();
}

void CSceneHelp::TurnPage(int by) {
    PlayCommonSound(kCommonSound_GenericButton);
    const int count = static_cast<int>(m_pages.size());
    if (count == 0)
        return;
    m_pages[m_currentPage].sprite->setVisible(false);
    // Adding count keeps the sum from going negative: with 3 pages, back from page 0 is (0 + 3 -
    // 1) % 3 = 2, and on from page 2 is 6 % 3 = 0.
    m_currentPage = (m_currentPage + count + by) % count;
    m_pages[m_currentPage].sprite->setVisible(true);
}

void CSceneHelp::onBackButtonCallback(engine::MenuItem*) {
    // The screen can still get presses during the fade, and a second one must not start another
    // change of scene.
    if (std::exchange(m_leaving, true))
        return;
    PlayCommonSound(kCommonSound_GenericButton);
    FadeToScene(BuildSceneOrLobby(m_eReturnScene), kFadeSeconds);
}
