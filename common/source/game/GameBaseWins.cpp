// The fanfare of a win: the count-up's coins and tune, the two showers, and the all-pays tab.
#include "game/GameBase.h"

#include "framework/core/JovRandom.h"
#include "game/AwardLoops.h"
#include "game/Layers.h"
#include "game/dash/WinCoins.h"
#include "game/overlays/CoinShower.h"
#include "platform/engine/Emitter.h"
#include "services/BannerAds.h"
#include "state/Globals.h"

namespace {

// CountWinInit draws from this list by its size, so a text can be added or removed here without
// any other change.
constexpr std::array kWindfallTexts = {"AWESOME WIN", "GREAT JOB", "BIG WINNER", "LUCKY YOU",
                                       "SUPER!",      "NICE SPIN", "WINNER!"};

} // namespace

// With nothing won, only the timer is reset, so no sound, shower or coin starts.
void CGameBase::CountWinInit(bool forceWindfall) {
    m_fCountTimer = 0;
    if (g_nGameWin == 0)
        return;

    const SWinTier tier = forceWindfall ? kWindfallTier : GetWinTier(g_nGameWin, g_nCreditsBet);
    // The won total is built up again from zero as each tick of the count-up is credited.
    g_nLastCreditsWon = 0;
    m_countUp.Start(g_nGameWin, tier.ticks);
    if (tier.windfall) {
        // A windfall brings its own looping sound, so it takes the place of the tier's award loop.
        CreateWindfall();
        UpdateStatusMessage(kWindfallTexts[JovRandomInt(kWindfallTexts.size())]);
    } else {
        m_awardLoops->Play(tier.awardLoop);
    }
    m_winCoins->Queue();
}

void CGameBase::LaunchWinCoins(bool atRandomAngles) {
    m_winCoins->Launch(m_fFrameTime, atRandomAngles);
}

void CGameBase::ClearWinCoins() {
    m_winCoins->Clear();
}

void CGameBase::StopAwardLoop() {
    m_awardLoops->Stop();
}

void CGameBase::CreateWindfall() {
    // Ends an earlier shower and its loop first, so the sound is not started on top of itself.
    DestroyWindfall();
    m_windfall = std::make_unique<CCoinShower>(*this, *engine::Emitter::createSnow(), kGameZ_Windfall);
    PlayCommonSound(kCommonSound_CoinExplosionLoop, true);
}

void CGameBase::DestroyWindfall() {
    StopCommonSound(kCommonSound_CoinExplosionLoop);
    m_windfall.reset();
}

void CGameBase::CreateRainingCoins() {
    m_rain = std::make_unique<CCoinShower>(*this, *engine::Emitter::createRain(), kGameZ_Rain);
}

void CGameBase::DestroyRainingCoins() {
    m_rain.reset();
}

void CGameBase::StartMultiplierTab(bool in) {
    if (m_hud.MultiplierTab().Slide(in))
        BannerAdSetVisible(false);
}

void CGameBase::UpdateAllPays() {
    // A win multiplier of 2 on a free play worth 3 shows 6.
    const int multiplier = g_nWinMultiplier * g_nRespinMultiplier;
    // SetMultiplier runs on every call, and the tab leaves only when it answers true and the
    // product is back to 1.
    if (m_hud.MultiplierTab().SetMultiplier(multiplier) && multiplier == 1)
        StartMultiplierTab(false);
}

void CGameBase::UpdateMultiplierTab() {
    CMultiplierTab& tab = m_hud.MultiplierTab();
    // Nothing happens until the tab reports the end of a slide, so the banner hidden in
    // StartMultiplierTab returns only once the tab is out.
    if (!tab.TakeArrival())
        return;

    if (tab.IsIn()) {
        UpdateAllPays();
        tab.Show();
    } else {
        tab.Hide();
        ShowFreeSpinHeader(false);
        BannerAdSetVisible(true);
    }
}
