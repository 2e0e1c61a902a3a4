/*
 * Builds a ring of sixteen prize tiles with a light on it, and offers the steps that run the
 * round. The prize is settled before the round opens; the chase only leads the light to its tile.
 * The caller starts the light, steps it, aims it, then slows it until it rests, and afterwards
 * reveals the prize under a growing burst. No clock is kept here: the caller paces the steps by
 * StepSeconds and owns the blink timer.
 */
#include "game/overlays/BonusRound.h"

#include "framework/core/JovString.h"
#include "game/Layers.h"
#include "state/AssetPaths.h"
#include "state/Credits.h"

#include <algorithm>

namespace {

// Measured right and down from the top left of the design screen. The table below is indexed by
// tile number, not by place in the ring; kRingOrder in LevelPrize.cpp gives the walk and has to
// agree with it.
struct SCorner {
    int x, y;
};

// The top left corner of each tile. Together they ring the screen, six across and four down.
constexpr std::array<SCorner, kNumPrizeTiles> kTileCorners = {{
    {64, 240},
    {373, 551},
    {839, 396},
    {529, 85},
    {64, 551},
    {219, 85},
    {839, 85},
    {684, 551},
    {373, 85},
    {64, 396},
    {839, 240},
    {529, 551},
    {684, 85},
    {839, 551},
    {64, 85},
    {219, 551},
}};

// The light's picture starts this far left of and above its tile: for tile 0 at 64, 240 that is
// 13, 189, where AddRing first puts it.
constexpr int kLightMargin = 51;
constexpr std::uint64_t kMostCoinsInLargeFont = 99999;
constexpr float kBlinkSeconds = 0.3f;

// These two are counted in frames.
constexpr float kBurstGrowth = 0.025f;
// With these steps the burst is full size after about 40 frames and turns once in about 450.
constexpr float kBurstDegrees = 0.8f;

std::string RoundImage(std::string_view name) {
    return AppImage("bonusround/").append(name);
}

// The value is part of the file name, as in ui_bonus_game_250.png, so a new value in the level
// tables needs a picture too.
std::string TileImage(int value) {
    return RoundImage(value == kWandTile ? "ui_bonus_game_booster.png" : JovFormat("ui_bonus_game_%d.png", value));
}

// Hides the button as well as disabling it, because start and stop occupy the same place.
void Offer(engine::MenuItem* button, bool offered) {
    SetEnabled(button, offered);
    SetVisible(button, offered);
}

} // namespace

CBonusRound::CBonusRound(engine::Node& screen, int level, const SLevelPrize& prize, const CPopup::Callback& onStart,
                         const CPopup::Callback& onStop)
    : m_prize(prize), m_music(AppSound("ui_bonus_round_music_loop.ogg")),
      m_outroSound(AppSound("ui_bonus_round_outro.ogg")), m_chaseSound(AppSound("ui_bonus_round_fast_loop.ogg")),
      m_slowingSound(AppSound("ui_bonus_round_slow_down.ogg")) {
    m_stage.Open(
        &screen,
        {.shadeOpacity = 0, .windowZ = kGameZ_SideGameDash, .labelZ = kGameZ_SideGameField, .menuZ = kGameZ_RingLight});
    AddDashes();
    AddPrize();
    AddRing(level);

    // Both buttons are made at once, so CanBePlayed can tell from the beginning whether the round
    // can be started and stopped.
    constexpr SPlace kButtonPlace = {.x = 384, .y = 246, .anchor = kTopLeft, .fit = kFit_Height};
    m_startButton = m_stage.AddButton(ButtonArt(RoundImage("ui_btn_start")), kButtonPlace, onStart);
    m_stopButton = m_stage.AddButton(ButtonArt(RoundImage("ui_btn_stop")), kButtonPlace, onStop);
    Offer(m_stopButton, false);
    m_music.Play(true);
}

void CBonusRound::AddDashes() {
    m_stage.AddWindow(AppImage("ui_generic_background.png"), {0, 0, kTopLeft, 1, kGameZ_SideGameBackground});
    m_stage.AddWindow(AppImage("ui_bonus_round_dash_top.png"), {0, 0, kTopLeft});
    m_stage.AddWindow(AppImage("ui_dash_coin.png"), {32, 32, kCentre, 0.5f, kGameZ_SideGameField});
    m_credits = m_stage.AddLabel("0", "hatten_white_36.fnt", {254, 10, kTopRight}, engine::Alignment::Right);
    m_stage.AddWindow(AppImage("ui_blank_box.png"), {512, 1, kTopCentre});
    m_stage.AddWindow(AppImage("ui_generic_dash_bottom.png"), {0, 694, kTopLeft});
    m_stage.AddLabel("BONUS ROUND", "hatten_white_48.fnt", {512, 8, kTopCentre});
}

void CBonusRound::AddPrize() {
    constexpr SPlace kRewardPlace = {.x = kDesignCentreX, .y = kDesignCentreY, .z = kGameZ_Prize};
    std::string subtitle = "You've won 1 extra wand";
    if (m_prize.IsWand()) {
        m_reward = m_stage.AddWindow(AppImage("ui_bonus_game_reward_booster.png"), kRewardPlace);
    } else {
        const std::string amount = FormatCredits(m_prize.coins * kHundredths);
        // Amounts of six digits or more take the smaller font.
        const char* font =
            m_prize.coins > kMostCoinsInLargeFont ? "futura_gold_bold_96.fnt" : "futura_gold_bold_128.fnt";
        m_reward = m_stage.AddLabel(amount, font, kRewardPlace);
        subtitle = JovFormat("$%d x %.1f level multiplier = %s", m_prize.tileValue, m_prize.multiplier, amount.c_str());
    }
    m_subtitle =
        m_stage.AddLabel(subtitle, "calibri_bold_white_36.fnt", {.x = 512, .y = 536, .z = kGameZ_PrizeSubtitle});
    m_burst = m_stage.AddWindow(RoundImage("ui_bonus_burst.png"), {.x = 512, .y = 384, .z = kGameZ_PrizeBurst});

    for (engine::Node* node : {m_reward, m_subtitle, m_burst})
        SetVisible(node, false);
}

void CBonusRound::AddRing(int level) {
    for (int tile = 0; tile < kNumPrizeTiles; ++tile) {
        const auto [x, y] = kTileCorners[tile];
        m_stage.AddWindow(TileImage(GetPrizeTileValues(level)[tile]), {x, y, kTopLeft, 1, kGameZ_SideGameField});
    }
    m_light = m_stage.AddWindow(RoundImage("ui_bonus_game_light.png"), {13, 189, kTopLeft, 1, kGameZ_RingLight});
    SetVisible(m_light, false);
}

// The loop started here runs on through the fast steps until SlowLight has one lap left.
void CBonusRound::StartLight() {
    SetVisible(m_light, true);
    Offer(m_startButton, false);
    Offer(m_stopButton, true);
    m_chaseSound.Play(true);
}

void CBonusRound::WithdrawStopButton() {
    Offer(m_stopButton, false);
}

void CBonusRound::StepLight() {
    m_chase.Step();
    PlaceLight();
}

// Needs AimLight first. The caller must stop at the first true: a further step would carry the
// light past the prize and the count below zero.
bool CBonusRound::SlowLight() {
    // AimAt gives 16 to 31 steps, so the sounds change once, with a full lap to go. The test
    // precedes the step because the count may start at exactly 16. From 21, five steps pass before
    // the change.
    if (m_chase.StepsLeft() == kNumPrizeTiles) {
        m_chaseSound.Stop();
        m_slowingSound.Play();
    }
    m_chase.SlowStep();
    PlaceLight();
    return m_chase.StepsLeft() == 0;
}

void CBonusRound::PlaceLight() {
    const auto [x, y] = kTileCorners[m_chase.LitTile()];
    SetPosition(m_light, x - kLightMargin, y - kLightMargin);
}

// The caller must advance the timer. The light shows up to 0.3 seconds and hides up to 0.6; at
// 0.61 the timer returns to 0 and the light shows again in the same call.
void CBonusRound::BlinkLight(float& timer) {
    if (timer > 2 * kBlinkSeconds)
        timer = 0;
    SetVisible(m_light, timer <= kBlinkSeconds);
}

void CBonusRound::RevealPrize() {
    m_outroSound.Play();
    for (engine::Node* node : {m_reward, m_subtitle, m_burst})
        SetVisible(node, true);
    // Gives the burst its current scale, 0 before the first GrowBurst, so that it grows from
    // nothing instead of appearing at the size it was placed with.
    ScaleBurst();
}

void CBonusRound::GrowBurst() {
    m_burstScale = std::min(m_burstScale + kBurstGrowth, 1.0f);
    ScaleBurst();
}

void CBonusRound::ScaleBurst() {
    Place(m_burst, {.x = kDesignCentreX, .y = kDesignCentreY, .scale = m_burstScale, .fit = kFit_Height});
    // A wand's picture grows with the burst, while an amount of coins keeps the size of its font.
    if (m_prize.IsWand())
        Place(m_reward, {.x = kDesignCentreX, .y = kDesignCentreY, .scale = m_burstScale});
}

void CBonusRound::TurnBurst() {
    m_burstAngle += kBurstDegrees;
    if (m_burstAngle >= 360)
        m_burstAngle -= 360;
    if (m_burst)
        m_burst->setRotation(m_burstAngle);
}

void CBonusRound::ShowCredits(std::uint64_t credits) {
    char text[kCreditsTextSize];
    SetText(m_credits, FormatCreditsString(credits, text, false, true));
}
