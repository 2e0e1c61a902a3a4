// What the store shows: its main menu, the lists of packs and the last-chance offer.
#include "framework/bridges/JovStore.h"
#include "framework/core/JovLib.h"
#include "framework/widgets/JovMenu.h"
#include "framework/widgets/JovRadioMenu.h"
#include "lobby/store/SceneStore.h"
#include "shell/TextColours.h"
#include "state/Globals.h"

#include <algorithm>

namespace {

constexpr int kTitleZ = 1;
constexpr int kOfferZ = 10;
constexpr int kMainMenuZ = 101;
constexpr int kMainBurstZ = 102;
constexpr int kSectionMenuZ = 111;
// Above kSectionMenuZ, so that a row's text and burst are drawn over its button picture.
constexpr int kRowTextZ = 112;
// The burst of row n is tagged 101 + n.
constexpr int kFirstBurstTag = 101;
constexpr int kButtonRowY = 734;
constexpr engine::Color kBlack{0, 0, 0};
constexpr char kPlainBurst[] = "store/ui_store_sale_burst.png";

std::string GetPrice(int product) {
    // Starts out empty, so the label is blank and not garbage if no price is written.
    char price[64] = "";
    CJovStore::GetItemPrice(g_pProducts[product].id, price, sizeof price);
    return price;
}

// Null while there is no sale.
const char* GetSaleBurst() {
    // The timed-sale flag matters only when no sale type is set: a double sale that is also timed
    // still shows its own 2x picture.
    switch (g_eSaleType) {
    case kSale_None: return g_bTimedSale ? kPlainBurst : nullptr;
    case kSale_Percentage: return kPlainBurst;
    case kSale_Double: return "store/ui_store_sale_burst_2x.png";
    case kSale_Triple: return "store/ui_store_sale_burst_3x.png";
    }
    return nullptr;
}

void AddBurst(CPopup& page, const char* file, const SPlace& place, int tag) {
    engine::Node* burst = page.AddWindow(AppImage(file), place);
    // A negative tag leaves the burst untagged, and a picture that could not be added is skipped.
    if (burst && tag >= 0)
        burst->setTag(tag);
}

// Works on a copy, so the section's own layout stays as it is for the other rows. With a row pitch
// of 100, row 2 passes a drop of 200.
SPlace Lowered(SPlace place, int drop) {
    place.y += drop;
    return place;
}

} // namespace

bool CSceneStore::OpenPage(int titleY) {
    m_page.Open(this, {.shadeOpacity = 0, .labelZ = kRowTextZ});
    // The result tells whether the title was made, which callers use to decide whether to go on.
    // The title gives its own layer, below the page's default for labels.
    return m_page.AddLabel("WHAT WOULD YOU LIKE TO BUY?", "hatten_white_48.fnt",
                           {.x = kDesignCentreX, .y = titleY, .z = kTitleZ});
}

void CSceneStore::DestroyPage() {
    m_page.CloseWithoutPurge();
    // The menus went with the page, and EnableMenu relies on null to know that there is nothing to
    // switch.
    m_buttonMenu = nullptr;
    m_rowMenu = nullptr;
    JovPurgeData(kJovPurge_Textures | kJovPurge_Fonts);
}

void CSceneStore::CreateMainMenu() {
    if (!OpenPage(120))
        return;
    // Each button that cannot be made ends the build early, leaving the page with what it has so
    // far.
    m_buttonMenu = m_page.Adopt(CJovMenu::menuWithItems(), kMainMenuZ);
    if (!AddButton(m_buttonMenu, ButtonArt(AppImage("store/ui_btn_store_coins")), {kDesignCentreX, 192, kTopCentre},
                   [this](auto*) { OnBuyCoinsButtonCallback(); }))
        return;
    LoadSaleStarBurst(32, 192, kMainBurstZ, kFirstBurstTag, 1, 1);
    if (!AddButton(m_buttonMenu, ButtonArt(AppImage("store/ui_btn_store_boosters")), {kDesignCentreX, 352, kTopCentre},
                   [this](auto*) { OnBuyBoosterButtonCallback(); }))
        return;
    AddButton(m_buttonMenu, AppButtonArt("window_back"), {kDesignCentreX, kButtonRowY},
              [this](auto*) { ExitButtonCallback(); });
}

void CSceneStore::CreateSection(const SStoreSection& section) {
    // Set before anything can fail, so that the buy and back callbacks refer to this section and
    // not to the previous one.
    m_section = &section;
    m_selectedRow = section.preselectedRow;
    m_sectionShown = true;

    if (!OpenPage(section.titleY))
        return;
    CJovRadioMenu* rows = m_page.Adopt(CJovRadioMenu::create(), kSectionMenuZ);
    m_rowMenu = rows;
    for (int row = 0; row < section.rows; ++row) {
        if (!AddRow(section, row))
            return;
    }
    // Marks the row already stored in m_selectedRow, so that buying works without a tap on the
    // list. Tags start at 1: preselected row 1 is the child tagged 2.
    rows->SetSelectedItem(static_cast<engine::MenuItem*>(rows->childByTag(m_selectedRow + 1)));

    // Back and buy have a menu of their own, outside the radio menu, so that pressing them does
    // not disturb the selected row.
    m_buttonMenu = m_page.Adopt(engine::Menu::create(), kSectionMenuZ);
    AddButton(m_buttonMenu, AppButtonArt("window_back"), {382, kButtonRowY}, [this](auto*) { BackButtonCallback(); });
    AddButton(m_buttonMenu, AppButtonArtWithDisabled("store_buy"), {642, kButtonRowY},
              [this](auto*) { BuyButtonCallback(); });
}

bool CSceneStore::AddRow(const SStoreSection& section, int row) {
    const int drop = row * section.rowPitch;
    const int top = section.top + drop;
    // Pictures are numbered from 1, and rows beyond the last picture reuse it: with 3 pictures,
    // rows 0 to 4 use 1, 2, 3, 3 and 3.
    const std::string art = AppImage(section.rowArt) + std::to_string(std::min(row + 1, section.rowPictures));
    const auto select = [this](engine::MenuItem* sender) { ButtonCallback(sender); };
    if (!AddButton(m_rowMenu, ButtonArt(art), {section.left, top, kTopLeft}, select, row + 1))
        return false;

    const int product = section.firstProduct + row;
    SSaleTerms terms = GetSaleTerms();
    // Replaces the current multiplier with the one taken when the store became ready, so that all
    // rows agree however late the page is opened.
    terms.multiplier = m_saleMultiplier;
    SetColor(m_page.AddLabel(DescribePack(GetPackValue(product, terms)), section.contents.font,
                             Lowered(section.contents.place, drop), engine::Alignment::Left),
             kBlack);
    m_page.AddLabel(GetPrice(product), section.price.font, Lowered(section.price.place, drop));

    // One kind of mark follows the sale and may add nothing; the other shows the plain burst
    // whether or not a sale is on. A section with neither gets no burst.
    if (section.saleMark == eSaleMark::DuringSale)
        LoadSaleStarBurst(6, top + 10, kRowTextZ, kFirstBurstTag + row, 0.5f, 0.5f);
    else if (section.saleMark == eSaleMark::Always)
        AddBurst(m_page, kPlainBurst, {6, top, kTopLeft, 0.7f, kRowTextZ}, kFirstBurstTag + row);
    // The labels and bursts above are not checked one by one, so the page's own report stands for
    // them.
    return m_page.IsComplete();
}

void CSceneStore::LoadSaleStarBurst(int x, int y, int z, int tag, float scaleX, float scaleY) {
    if (const char* file = GetSaleBurst())
        AddBurst(m_page, file, {x, y, kTopLeft, {scaleX, scaleY}, z}, tag);
}

// Leaves m_buttonMenu and m_rowMenu null, so EnableMenu has no effect on this page. The accept
// button sells through LastChanceButtonCallback and needs no row to be selected.
void CSceneStore::CreateLastChancelPopup() {
    m_page.Open(this, {.shadeOpacity = 0, .rootZ = kOfferZ});
    m_page.AddWindow(AppImage("ui_window_last_chance.png"), {kDesignCentreX, kDesignCentreY});
    SetColor(m_page.AddLabel(DescribePack(GetPackValue(kFirstSpecialSalePack)), "hatten_white_48.fnt",
                             {kDesignCentreX, 390, kTopCentre}),
             kTextYellow);
    m_page.AddLabel("ONLY " + GetPrice(kFirstSpecialSalePack), "hatten_white_42.fnt",
                    {kDesignCentreX, 448, kTopCentre});
    m_page.AddCloseButton({884, 174}, [this](auto*) { CloseLastChancePopupCallback(); });
    m_page.AddButton("store_buy", {kDesignCentreX, 518, kTopCentre}, [this](auto*) { LastChanceButtonCallback(); });
}

// Copes with a page that has both menus, only the button menu, or neither, so callers need not
// know which page is showing.
void CSceneStore::EnableMenu(bool enabled) {
    if (m_buttonMenu)
        m_buttonMenu->setEnabled(enabled);
    // A radio menu goes on taking touches when it is merely disabled.
    if (m_rowMenu && enabled)
        m_rowMenu->enableTouches(engine::Menu::kTouchPriority);
    else if (m_rowMenu)
        m_rowMenu->disableTouches();
}
