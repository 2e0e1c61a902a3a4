/*
 * Builds the top and bottom dash of a game screen once, then keeps their fields, buttons and small
 * animations in step with the values a game hands in. Build must succeed first, since setters such
 * as SetStatus use the pointers it stores without a test. The amount, line and wand message
 * setters compare with what is shown and do nothing when it is the same, so repeated calls cost
 * little. A button that the game leaves out stays null in the table.
 */
#include "game/dash/Hud.h"

#include "framework/widgets/JovMenu.h"
#include "framework/widgets/JovSpriteSheet.h"
#include "game/Layers.h"
#include "game/dash/Pulse.h"
#include "shell/Popup.h"
#include "shell/Sheets.h"
#include "state/Animation.h"
#include "state/Globals.h"

namespace {

struct SButtonSlot {
    SPlace place;
    bool holds = false;  // a long press has a meaning of its own
    bool hidden = false; // until a game offers it
};

// In the order of eHudButton.
constexpr std::array<SButtonSlot, static_cast<std::size_t>(eHudButton::Count)> kButtonSlots = {{
    {.place = {277, 2, kTopLeft}},
    {.place = {653, 2, kTopLeft}},
    {.place = {511, 712, kTopLeft}},
    {.place = {15, 671, kTopLeft}},
    {.place = {776, 661, kTopCentre, 0.8f}, .hidden = true},
    {.place = {220, 704, kTopLeft}, .holds = true},
    {.place = {319, 712, kTopLeft}, .holds = true},
    {.place = {127, 712, kTopLeft}, .holds = true},
    {.place = {894, 670, kTopLeft}, .holds = true},
    {.place = {883, 661, kTopLeft}, .hidden = true},
    {.place = {894, 670, kTopLeft}, .hidden = true},
}};

constexpr float kWinBoxScale = 0.7f;

// DoubleUp looks pressed while it is disabled; the other buttons keep the disabled art they came
// with.
SButtonArt GetButtonArt(const SHudButtonSetup& setup) {
    SButtonArt art = AppButtonArtWithDisabled(setup.art);
    if (setup.button == eHudButton::DoubleUp)
        art.disabled = art.down;
    return art;
}

// The text alone decides: the same text in a new colour changes nothing. An empty text hides the
// label.
void SetMessage(engine::Label& label, std::string_view text, engine::Color colour) {
    if (text == label.text())
        return;
    label.setText(text);
    label.setColor(colour);
    label.setVisible(!text.empty());
}

} // namespace

bool CHud::Build(engine::Node& screen, const SHudSetup& setup) {
    // BuildDashes, BuildButtons and BuildFields add their nodes to m_screen, so it is set first.
    // The chain below stops at the first step that fails.
    m_screen = &screen;
    return m_experienceBar.Build(screen) && m_multiplierTab.Build(screen) && BuildDashes(setup.bottomDash) &&
           BuildButtons(setup) && BuildFields() && m_saleClock.Build(screen, 412, 34, kGameZ_DashOrnament);
}

bool CHud::BuildDashes(const char* bottomDash) {
    const auto add = [this](const char* art, const SPlace& place) { return AddSprite(m_screen, AppImage(art), place); };

    m_freeSpinsPicture = add("ui_free_spins.png", {388, 14, kTopLeft, 1, kGameZ_DashField});
    m_freeSpinBox = add("ui_free_spin_box.png", {568, 1, kTopLeft, 1, kGameZ_DashField});
    m_freeSpinCount =
        AddLabel(m_screen, "0", AppFont("hatten_white_42.fnt"), {.x = 604, .y = 30, .z = kGameZ_DashOrnament});
    // Needs the three header nodes made just above.
    ShowFreeSpinHeader(false);

    m_screen->addChild(CJovSprite::CreateTexture(0, 0, kDesignWidth, 67, 0, 0, 0, engine::kOpaque), kGameZ_DashBacking);
    const engine::Node* top = add("ui_dash_top.png", {0, 0, kTopLeft, 1, kGameZ_Dash});
    m_dashCoin = add("ui_dash_coin.png", {32, 32, kCentre, 1, kGameZ_DashOrnament});
    const engine::Node* bottom = add(bottomDash, {0, 618, kTopLeft, 1, kGameZ_Dash});
    m_winBox = add("ui_win.png", {776, 685, kCentre, kWinBoxScale, kGameZ_DashOrnament});

    return m_freeSpinsPicture && m_freeSpinBox && m_freeSpinCount && top && m_dashCoin && bottom && m_winBox;
}

bool CHud::BuildButtons(const SHudSetup& setup) {
    m_menu = AddMenu(m_screen, kGameZ_DashMenu);
    CJovMenu* holdMenu = CJovMenu::menuWithItems();
    holdMenu->setMenuHoldButtonCallback(setup.onHold);
    m_holdMenu = holdMenu;
    m_screen->addChild(m_holdMenu, kGameZ_DashField);

    for (const SHudButtonSetup& button : setup.buttons) {
        if (!button.art)
            continue;
        const auto index = static_cast<std::size_t>(button.button);
        const SButtonSlot& slot = kButtonSlots[index];
        // The slot picks the menu: only m_holdMenu is given the callback for long presses.
        m_buttons[index] =
            AddButton(slot.holds ? m_holdMenu : m_menu, GetButtonArt(button), slot.place, button.callback);
        if (!m_buttons[index])
            return false;
        // A hidden slot starts disabled as well, so Stop, which lies at the same 894, 670 as Spin,
        // neither covers it nor takes its touches.
        Offer(button.button, !slot.hidden);
    }

    if (!setup.spinAnimation)
        return true;
    m_spinAnimation =
        AddHidden(m_screen, CreateAnimation(setup.spinAnimation, true), {894, 670, kTopLeft, 1, kGameZ_DashOrnament});
    return m_spinAnimation != nullptr;
}

bool CHud::BuildFields() {
    bool complete = true;
    const auto add = [&](const char* text, const char* font, int x, int y, engine::Vec2 anchor = kCentre) {
        engine::Label* label = AddLabel(m_screen, text, AppFont(font), {x, y, anchor, 1, kGameZ_DashField});
        // Remembers a failure but goes on, so the fields after it are still tried.
        complete = complete && label;
        return label;
    };

    m_lines = add("0", "hatten_white_36.fnt", 206, 690);
    // Anchored at its right edge, so a longer balance grows to the left.
    m_credits.label = add("00", "hatten_white_36.fnt", 254, 32, kMiddleRight);
    m_lineBet.label = add("0", "hatten_white_36.fnt", 400, 690);
    m_totalBet.label = add("", "hatten_white_36.fnt", 588, 690);
    m_won.label = add("0", "hatten_white_36.fnt", 776, 732);
    m_status = add("GOOD LUCK!", "hatten_30_white_stroke_black.fnt", 512, 646);
    m_wand = add("", "hatten_white_30.fnt", 120, 646);
    m_wandPlays = add("", "hatten_white_30.fnt", 894, 646);
    return complete;
}

void CHud::Enable(eHudButton button, bool enabled) {
    SetEnabled(Item(button), enabled);
}

void CHud::Show(eHudButton button, bool shown) {
    SetVisible(Item(button), shown);
}

void CHud::Offer(eHudButton button, bool offered) {
    Enable(button, offered);
    Show(button, offered);
}

bool CHud::IsEnabled(eHudButton button) const {
    return Item(button) && Item(button)->isEnabled();
}

bool CHud::IsOffered(eHudButton button) const {
    return IsEnabled(button) && IsVisible(Item(button));
}

bool CHud::Is(eHudButton button, const engine::MenuItem* item) const {
    // Without the first test, a null sender would match a button that was left out, whose entry is
    // null too.
    return item && item == Item(button);
}

void CHud::SetTakesTouches(bool takes) {
    m_menu->setEnabled(takes);
    m_holdMenu->setEnabled(takes);
}

bool CHud::SAmountField::Set(std::uint64_t amount) {
    // An empty optional equals no amount, so the first SetCredits writes even a zero. The other
    // amounts start at 0 and skip it.
    if (amount == shown)
        return false;
    shown = amount;
    char text[kCreditsTextSize];
    label->setText(FormatCreditsString(amount, text, false, true));
    return true;
}

void CHud::SetCredits(std::uint64_t credits) {
    if (m_credits.Set(credits))
        PulseDashCoin();
}

void CHud::SetLines(int lines) {
    // Stores the new count and compares the old one; the start value of -1 lets a first count of 0
    // through.
    if (std::exchange(m_nShownLines, lines) != lines)
        m_lines->setText(std::to_string(lines));
}

void CHud::SetWon(std::uint64_t won) {
    // Set runs first, so a reset to zero still reaches the label, but without a pulse.
    if (m_won.Set(won) && won != 0)
        PulseWinAmountLabel();
}

void CHud::SetStatus(const char* text, engine::Color colour) {
    m_status->setColor(colour);
    m_status->setText(text);
}

void CHud::SetWandMessages(const char* wand, const char* plays, engine::Color colour) {
    SetMessage(*m_wand, wand, colour);
    SetMessage(*m_wandPlays, plays, colour);
}

void CHud::ShowFreeSpinHeader(bool show) {
    m_saleBadge.SetVisible(!show);
    SetVisible(m_freeSpinsPicture, show);
    SetVisible(m_freeSpinBox, show);
    SetVisible(m_freeSpinCount, show);
}

void CHud::SetFreeSpinCount(int count) {
    m_freeSpinCount->setText(std::to_string(count));
}

void CHud::UpdateTimedSale() {
    // The visible box tells that the free spin header is up. The clock gives way to it only when
    // no sale is on.
    if (g_eSaleType == kSale_None && m_freeSpinBox->isVisible())
        m_saleClock.Hide();
    else
        m_saleClock.Update();
}

void CHud::LoadSaleBadge() {
    m_saleBadge.Load(*m_screen, kGameZ_DashField);
}

void CHud::UpdateSpinAnimation(float dt, bool idle) {
    if (!m_spinAnimation)
        return;

    // Runs down even while the button is busy. A stop sets it to 5; after 3 busy seconds it is at
    // 2, so the animation starts 2 idle seconds later.
    m_fSpinIdleTimer -= dt;
    const bool playing = m_spinAnimation->IsPlaying();
    // When idle, the animation turns on or off each time the timer runs out. When busy, the only
    // change is to stop one that plays, without waiting for the timer.
    const bool changes = idle ? m_fSpinIdleTimer <= 0 : playing;
    if (!changes)
        return;

    m_fSpinIdleTimer = kSpinIdleSeconds;
    if (playing)
        StopAndHide(m_spinAnimation);
    else
        ShowAndPlay(m_spinAnimation, kJovAnim_Loop);
}

void CHud::PulseDashCoin() {
    // A pulse still under way is left to end, so quick changes of the balance do not restart it.
    if (engine::isDone(m_dashCoinPulse))
        m_dashCoinPulse = RunPulse(*m_dashCoin, 0.75f, 0.5f);
}

void CHud::PulseWinAmountLabel() {
    if (!engine::isDone(m_winBoxPulse))
        return;
    // Puts the box back to its rest size, so that the swell starts from there.
    const engine::Vec2 rest = FittedScale(kWinBoxScale);
    m_winBox->setScale(rest.x, rest.y);
    m_winBoxPulse = RunPulse(*m_winBox, 1, kWinBoxScale);
}
