// What a player who cannot cover the bet is offered: the store, and then a video for free coins.
#include "game/GameBase.h"

#include "game/Layers.h"
#include "services/RewardedVideo.h"
#include "shell/TextColours.h"
#include "state/Globals.h"

namespace {

// Shows two offers, the store and a video for free coins, and sees the video through to its
// reward. All the windows share m_popup, so one has to be closed before the next opens. The
// advertisement answers through three global flags, which OnStateWatchVideo polls. Its outcome is
// written into a label on the window opened behind the video, and the okay button there leads back
// to idle.
constexpr SPopupStyle kOfferStyle = {.labelZ = kGameZ_VideoText};
constexpr SPlace kOfferWindow = {512, 342};
constexpr SPlace kOfferText = {512, 284};
constexpr SPlace kOfferButton = {512, 432};
constexpr SPlace kOfferCross = {768, 178, kCentre, 0.6f};

} // namespace

void CGameBase::OnStateBuyCoinsPopupEnter() {
    DisableButtons();
    // Needed separately, because DisableButtons leaves the stop button alone.
    DisableStopButton();
    if (CreateBuyCoinsPopup())
        m_eState = kState_BuyCoinsPopup;
}

bool CGameBase::CreateBuyCoinsPopup() {
    m_popup.Open(this, kOfferStyle);
    m_popup.AddWindow(AppImage("ui_window_buy_coins.png"), kOfferWindow);
    m_popup.AddButton("store", kOfferButton, Bind(&CGameBase::BuyCoinsButtonCallback));
    m_popup.AddCloseButton(kOfferCross, Bind(&CGameBase::BuyCoinsExitButtonCallback));
    return KeepPopupIfComplete();
}

void CGameBase::BuyCoinsButtonCallback(engine::MenuItem* sender) {
    // BuyButtonCallback makes the same check, but by then the store section below would have been
    // changed during a departure already under way.
    if (m_eState == kState_GameExitWait)
        return;
    // Set before BuyButtonCallback, which starts the change of scene.
    g_eStoreSectionStart = kStoreSection_Coins;
    BuyButtonCallback(sender);
}

void CGameBase::BuyCoinsExitButtonCallback(engine::MenuItem*) {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyBuyCoinsPopup();
    m_eState = kState_BuyCoinsPopupExit;
}

void CGameBase::OnStateWatchVideoPopupEnter() {
    DisableButtons();
    DisableStopButton();
    if (CreateWatchVideoForCoinsPopup())
        m_eState = kState_WatchVideoPopup;
}

bool CGameBase::CreateWatchVideoForCoinsPopup() {
    m_popup.Open(this, kOfferStyle);
    m_popup.AddWindow(AppImage("ui_window_blank_2.png"), kOfferWindow);
    m_popup.AddLabel("WATCH A VIDEO FOR FREE COINS?", "hatten_white_44.fnt", kOfferText);
    m_popup.AddButton("okay", kOfferButton, Bind(&CGameBase::WatchVideoButtonCallback));
    m_popup.AddCloseButton(kOfferCross, Bind(&CGameBase::WatchVideoExitButtonCallback));
    return KeepPopupIfComplete();
}

void CGameBase::WatchVideoExitButtonCallback(engine::MenuItem*) {
    PlayCommonSound(kCommonSound_GenericButton);
    DestroyWatchVideoBackground();
    m_eState = kState_IdleEnter;
}

void CGameBase::WatchVideoButtonCallback(engine::MenuItem*) {
    PlayCommonSound(kCommonSound_GenericButton);
    m_eState = kState_WatchVideoEnter;
}

void CGameBase::OnStateWatchVideoEnter() {
    // The question goes first, since the next window uses the same m_popup.
    DestroyWatchVideoForCoinsPopup();
    // Cleared before the video starts; a flag left from an earlier one would be taken for this
    // one's result.
    g_bIncentivizedAdDone = g_bIncentivizedAdCancelled = g_bIncentivizedAdError = false;
    CreateWatchVideoBackground();
    IncentivizedVideoAdStart();
    m_eState = kState_WatchVideo;
}

// The message label starts empty and is filled by ShowVideoResult. The caller ignores the returned
// value, because ShowVideoResult checks the window again when there is something to show.
bool CGameBase::CreateWatchVideoBackground() {
    m_popup.Open(this, kOfferStyle);
    m_popup.AddWindow(AppImage("ui_generic_window_big.png"), {512, 384});
    m_popup.AddButton("okay", {512, 500}, Bind(&CGameBase::OkayVideoButtonCallback));
    m_videoMessage = m_popup.AddLabel("", "hatten_white_72.fnt", kOfferText);
    return m_popup.IsComplete();
}

void CGameBase::DestroyWatchVideoBackground() {
    // The label belongs to the popup, so the pointer is dropped before the popup closes.
    m_videoMessage = nullptr;
    m_popup.Close();
}

// Waits while no flag is set. The order matters if several are: an error outranks a cancellation,
// and either outranks completion, so the reward state is entered only when neither has been
// reported.
void CGameBase::OnStateWatchVideo() {
    if (g_bIncentivizedAdError)
        ShowVideoResult("TRY AGAIN LATER");
    else if (g_bIncentivizedAdCancelled)
        ShowVideoResult("YOU MUST WATCH THE AD\nTO COLLECT YOUR REWARD");
    else if (g_bIncentivizedAdDone)
        m_eState = kState_AwardCoinsEnter;
}

void CGameBase::OnStateAwardCoins() {
    const auto plain = [](std::uint64_t amount) { return FormatCredits(amount, true, false); };

    // Read before paying, because the last figure of the sum comes from the same global
    // afterwards. A balance of 1000 and a reward of 500 make a line of the form 1000 + 500 = 1500.
    const std::uint64_t before = g_nCreditsAvailable;
    const std::uint64_t reward = PayVideoReward();
    UpdateCreditsAvailable();
    SetColor(m_videoMessage, kTextYellow);
    ShowVideoResult((plain(before) + " + " + plain(reward) + " = " + plain(g_nCreditsAvailable)).c_str());
}

void CGameBase::ShowVideoResult(const char* text) {
    SetText(m_videoMessage, text);
    // An incomplete window may have no okay button to press, so waiting for one could hold the
    // game here; it goes straight to the exit instead.
    m_eState = m_popup.IsComplete() ? kState_WatchVideoWait : kState_WatchVideoExit;
}

void CGameBase::OkayVideoButtonCallback(engine::MenuItem*) {
    PlayCommonSound(kCommonSound_GenericButton);
    m_eState = kState_WatchVideoExit;
}

void CGameBase::OnStateWatchVideoExit() {
    DestroyWatchVideoBackground();
    // Undoes the DisableStopButton made when the offer opened.
    EnableStopButton();
    m_eState = kState_IdleEnter;
}
