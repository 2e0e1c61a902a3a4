/*
 * Shows the timed sale's countdown and the badge of an announced sale. CSaleClock::Update works
 * out g_bTimedSale from the clock and the sale's start and duration, and draws the time left; it
 * has to be called repeatedly for the digits to move. CSaleBadge picks its picture from
 * g_eSaleType when loaded, so a change of sale needs another Load.
 */
#include "shell/SaleClock.h"

#include "framework/core/JovTime.h"
#include "framework/widgets/JovPlace.h"
#include "shell/TextColours.h"
#include "state/AssetPaths.h"
#include "state/OfferState.h"

#include <cstdio>

namespace {

constexpr int kDigitsOffsetX = 126;

// For the final hour: 30 minutes or more is yellow, 15 to 29 orange, and less than 15 red.
engine::Color LastHourColour(int minutes) {
    if (minutes >= 30)
        return kTextYellow;
    return minutes >= 15 ? kTextOrange : kTextRed;
}

} // namespace

const char* GetSaleBurstArt(eSaleType sale) {
    switch (sale) {
    case kSale_Percentage: return "store/ui_store_sale_burst.png";
    case kSale_Double: return "store/ui_store_sale_burst_2x.png";
    case kSale_Triple: return "store/ui_store_sale_burst_3x.png";
    default: return nullptr;
    }
}

bool CSaleClock::Build(engine::Node& parent, int x, int y, int z) {
    m_background = AddSprite(&parent, AppImage("ui_sale_time_bkgd.png"), {x, y, kMiddleLeft, 1, z});
    m_label =
        AddLabel(&parent, "", AppFont("calibri_bold_white_36.fnt"), {.x = x + kDigitsOffsetX, .y = y, .z = z + 1});
    Hide();
    return m_background && m_label;
}

void CSaleClock::Update() {
    const std::uint64_t now = GetTimeInSeconds();
    // An announced sale suppresses the timed one. The start is compared before the subtraction
    // because the times are unsigned and would wrap before the sale begins.
    g_bTimedSale =
        g_eSaleType == kSale_None && now >= g_dwTimedSaleTimer && now - g_dwTimedSaleTimer <= g_dwTimedSaleDuration;
    SetVisible(m_background, g_bTimedSale);
    SetVisible(m_label, g_bTimedSale);
    if (!g_bTimedSale)
        return;

    // With a start of 1000, a duration of 3600 and the time at 2000, 2600 seconds are left:
    // "00:43:20", in yellow.
    const SClockFace left(static_cast<int>(g_dwTimedSaleDuration + g_dwTimedSaleTimer - now));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", left.hours, left.minutes, left.seconds);
    SetText(m_label, text);
    if (left.hours < 1)
        SetColor(m_label, LastHourColour(left.minutes));
}

void CSaleClock::Hide() {
    SetVisible(m_background, false);
    SetVisible(m_label, false);
}

void CSaleBadge::Load(engine::Node& parent, int z) {
    using namespace engine::act;

    // Comes before the test for art, so that a sale that has ended leaves no badge behind.
    Remove();
    const char* art = GetSaleBurstArt(g_eSaleType);
    if (!art)
        return;

    m_badge = AddSprite(&parent, AppImage(art), {400, 32, kCentre, 0.5f, z});
    const engine::Vec2 small = FittedScale(0.4f);
    const engine::Vec2 large = FittedScale(0.5f);
    // One throb takes a second: 0.4 to shrink, 0.2 at rest and 0.4 to grow back to the size it
    // started with.
    RunAction(m_badge,
              forever(sequence({scaleTo(0.4f, small.x, small.y), delay(0.2f), scaleTo(0.4f, large.x, large.y)})));
}

void CSaleBadge::Remove() {
    ::Remove(m_badge);
}

void CSaleBadge::SetVisible(bool visible) {
    ::SetVisible(m_badge, visible);
}
