/*
 * Builds the bonus pieces for CLobbyDash::CreateUIDash and then keeps them up to date. The coin
 * bonus passes through g_nBonusCredits: FillCoinBonus sets it from CalculateBonusCoins,
 * UpdateBonusCredits prints it, and CollectCoinBonus moves it into g_nCreditsAvailable. The wheel
 * button depends on two flags, m_spinReady from the clock and m_enabled from the dash. Some nodes
 * hang on the screen and the others on the dash's root, which decides what Destroy has to remove.
 */
#include "lobby/menu/dash/BonusDash.h"

#include "framework/core/JovString.h"
#include "framework/core/JovTime.h"
#include "lobby/menu/dash/LobbyDash.h"
#include "services/FreePlay.h"
#include "shell/Popup.h"
#include "shell/Sheets.h"
#include "state/Animation.h"
#include "state/Globals.h"

#include <cstdio>

namespace {

// On the screen.
constexpr int kNextSpinZ = 3;
constexpr int kFreePlayZ = 2020;

// Within the dash.
constexpr int kAmountZ = 4;
constexpr int kWheelZ = 6;
constexpr int kWedgeZ = 7;
constexpr int kCollectZ = 7;

constexpr int kWheelTag = 2;
constexpr int kFirstWedgeTag = 555;

constexpr int kWedgeX[kMaxConsecutiveDays] = {411, 438, 475, 510, 510};
constexpr int kWedgeY[kMaxConsecutiveDays] = {712, 688, 688, 688, 712};

constexpr std::uint64_t kSmallestCoinBonus = 10;
// A bonus of exactly 10000 is still collected without a save; 10001 is saved at once.
constexpr std::uint64_t kLargestUnsavedCoinBonus = 10000;

} // namespace

bool CBonusDash::AddFreePlayBurst(engine::Node& screen) {
    m_freePlayBurst = AddSprite(&screen, AppImage("ui_free_play_starburst.png"), {.x = 512, .y = 520, .z = kFreePlayZ});
    SetVisible(m_freePlayBurst, g_dwFreePlayTimeRemaining != 0);
    return m_freePlayBurst != nullptr;
}

bool CBonusDash::AddNextSpinLabel(engine::Node& screen) {
    m_nextSpinLabel =
        AddLabel(&screen, "", AppFont("hatten_40_white_stroke_black.fnt"), {250, 697, kCentre, 2.0f / 3, kNextSpinZ});
    return m_nextSpinLabel != nullptr;
}

bool CBonusDash::AddButtons(engine::Node& root, engine::Menu& menu, const SDashButtons& buttons) {
    if (!AddButton(&menu, AppButtonArtWithDisabled("share"), {8, 675, kTopLeft}, buttons.share) || !AddWedges(root))
        return false;

    m_wheelButton = AddButton(&menu, AppButtonArtWithDisabled("dailybonus"), {114, 738, kMiddleLeft},
                              buttons.dailyWheel, kWheelTag);
    if (!m_wheelButton)
        return false;
    // Stays disabled until UpdateNextSpinTime has looked at the clock. The timer starts at 1, so
    // even a first call with a dt of 0 does so.
    m_wheelButton->setEnabled(false);

    m_coinBonusButton =
        AddButton(&menu, AppButtonArtWithDisabled("coinbonus"), {640, 711, kTopLeft}, buttons.coinBonus);
    ::SetEnabled(m_coinBonusButton, CalculateBonusCoins() >= kSmallestCoinBonus);
    return m_coinBonusButton != nullptr;
}

bool CBonusDash::AddCoinBonus(engine::Node& root) {
    m_coinBonusLabel = AddLabel(&root, "0.00", AppFont("hatten_white_36.fnt"), {.x = 936, .y = 736, .z = kAmountZ});
    m_collectAnimation =
        AddHidden(&root, CreateAnimation("ui_coinbonus_collect.plist", true), {640, 711, kTopLeft, 1, kCollectZ});
    if (!m_collectAnimation)
        return false;
    // The global has to be set first, because UpdateBonusCredits prints it and compares it with
    // the maximum. It also needs the label and the animation that were made above.
    g_nBonusCredits = CalculateBonusCoins();
    UpdateBonusCredits();
    return true;
}

void CBonusDash::Destroy() {
    // These two are children of the screen, so they would outlive the dash's root. The other nodes
    // go with that root, and the reset then drops the pointers to them.
    Remove(m_nextSpinLabel, m_freePlayBurst);
    *this = {};
}

void CBonusDash::SetEnabled(bool enabled) {
    m_enabled = enabled;
    // The animation comes back with the buttons only if the bonus was full and has not been
    // collected since.
    if (m_collectShown)
        SetVisible(m_collectAnimation, enabled);
    if (enabled)
        UpdateNextSpinTime(0);
}

void CBonusDash::UpdateNextSpinTime(float dt) {
    m_nextSpinTimer += dt;
    // The clock is read about once a second, not in each frame, and the fraction beyond the second
    // is dropped. The button below is set on every call, so a change of m_enabled need not wait
    // for the next second.
    if (m_nextSpinTimer >= 1) {
        m_nextSpinTimer = 0;
        const int wait = GetSecondsToDailySpin(GetTimeInSeconds());
        m_spinReady = wait == 0;
        const SClockFace left(wait);
        char text[32] = "";
        // With 1 hour, 2 minutes and 5 seconds left the label reads "Bonus in 1:02:05"; when the
        // spin is ready it is empty.
        if (!m_spinReady)
            std::snprintf(text, sizeof text, "Bonus in %d:%02d:%02d", left.hours, left.minutes, left.seconds);
        SetText(m_nextSpinLabel, text);
    }
    ::SetEnabled(m_wheelButton, m_spinReady && m_enabled);
}

void CBonusDash::FillCoinBonus(bool underPopup) {
    const std::uint64_t filled = CalculateBonusCoins();
    // Stores the new amount and compares the old one in one step, so the label and button are left
    // alone while the amount stands still. Going from 9 to 10 enables the button.
    if (std::exchange(g_nBonusCredits, filled) == filled)
        return;
    UpdateBonusCredits();
    if (!underPopup)
        ::SetEnabled(m_coinBonusButton, filled >= kSmallestCoinBonus);
}

void CBonusDash::CollectCoinBonus() {
    ::SetEnabled(m_coinBonusButton, false);
    PlayCommonSound(kCommonSound_BuyButton);
    StopAndHide(m_collectAnimation);
    // Cleared so that UpdateBonusCredits can start the animation again when the next bonus is
    // full.
    m_collectShown = false;

    // Empties the bonus as it is read, so that the same coins cannot be added twice. The save
    // comes after both the balance and the collection time have changed.
    const std::uint64_t bonus = std::exchange(g_nBonusCredits, 0);
    g_nCreditsAvailable += bonus;
    g_dwBonusCreditTime = GetTimeInSeconds();
    if (bonus > kLargestUnsavedCoinBonus)
        SavePlayer();
    UpdateBonusCredits();
}

void CBonusDash::ShowConsecutiveDays() {
    // A run of 3 days shows wedges 0, 1 and 2 and hides those after them.
    for (int day = 0; day < kMaxConsecutiveDays; ++day)
        SetVisible(m_wedges[day], day < g_nNumConsecutiveDays);
}

void CBonusDash::UpdateFreePlay() {
    // The timer goes first, so that the burst is judged by the time that is left now.
    UpdateFreePlayTimer();
    SetVisible(m_freePlayBurst, g_dwFreePlayTimeRemaining != 0);
}

bool CBonusDash::AddWedges(engine::Node& root) {
    if (!AddSprite(&root, AppImage("ui_coin_bonus_wheel.png"), {384, 672, kTopLeft, 1, kWheelZ}))
        return false;
    for (int day = 0; day < kMaxConsecutiveDays; ++day) {
        m_wedges[day] = AddSprite(&root, AppImage(JovFormat("ui_coin_bonus_wedge%d.png", day + 1)),
                                  {kWedgeX[day], kWedgeY[day], kTopLeft, 1, kWedgeZ});
        if (!m_wedges[day])
            return false;
        m_wedges[day]->setTag(kFirstWedgeTag + day);
        m_wedges[day]->setVisible(day < g_nNumConsecutiveDays);
    }
    return true;
}

void CBonusDash::UpdateBonusCredits() {
    char text[kCreditsTextSize];
    SetText(m_coinBonusLabel, FormatCreditsString(g_nBonusCredits, text, false, false));
    // Starts the loop when the bonus reaches the maximum exactly. While m_collectShown is set,
    // later calls leave the running animation alone instead of starting it afresh.
    if (g_nBonusCredits != g_nMaxBonusCredits || m_collectShown)
        return;
    m_collectShown = true;
    ShowAndPlay(m_collectAnimation, kJovAnim_Loop);
}
