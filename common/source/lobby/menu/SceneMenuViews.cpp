// The door view and the games menu: building them, their idle frames, and the dash's buttons that lead elsewhere.
#include "lobby/menu/SceneMenu.h"

#include "framework/core/JovTime.h"
#include "lobby/options/SceneOptions.h"
#include "lobby/wheel/SceneDailySpin.h"
#include "services/AppceleratorWrapper.h"
#include "shell/Transitions.h"
#include "state/Globals.h"

void CSceneMenu::LaunchLobby(int lobby) {
    // An index outside the lobbies is ignored before any global is changed.
    if (lobby < 0 || lobby >= kNumLobbies)
        return;
    // The sound is played only if the lobby really changes, as it does when coming from the door
    // view, where the current lobby is kLobby_Doors.
    if (std::exchange(g_nCurrentLobby, lobby) != lobby)
        m_sounds.Play(kLobbySound_UnlockedMachine);
    m_coinBonusHelp.HideHelpPopup();
    m_earnCoinsHelp.HideHelpPopup();
    // The door view is torn down by the exit state, whose Return() then leads to building the
    // games menu.
    m_returnState = kMenuState_CreateGamesMenuEnter;
    m_state = kMenuState_MainLobbyExit;
}

SDashButtons CSceneMenu::GetDashButtons() {
    return {.buy = Call(&CSceneMenu::BuyButtonCallback),
            .options = Call(&CSceneMenu::OptionsButtonCallback),
            .share = Call(&CSceneMenu::ShareCallback),
            .dailyWheel = Call(&CSceneMenu::MoreGamesCallback),
            .coinBonus = Call(&CSceneMenu::CoinBonusCallback),
            .back = Call(&CSceneMenu::GamesMenuBackCallback),
            .leftArrow = Call(&CSceneMenu::LeftArrowButtonCallback),
            .rightArrow = Call(&CSceneMenu::RightArrowButtonCallback),
            .holdArrow = Call(&CSceneMenu::MenuHoldButtonCallback)};
}

void CSceneMenu::CreateMainLobby() {
    DestroyMainLobby(); // the back key may have turned the player round in the doorway
    m_dash.CreateUIDash(*this, GetDashButtons(), m_bonusDash);
    m_doors.Create(*this);
}

void CSceneMenu::DestroyMainLobby() {
    m_doors.Destroy();
    m_bonusDash.Destroy();
    m_dash.DestroyUIDash();
}

void CSceneMenu::CreateGamesMenu() {
    // Has to come before the pages are created, because it picks the page to open on and takes off
    // the locks that are not kept for the wand.
    FindUnlockTarget();
    m_pages.CreatePages(*this);
    m_sheen.Create(*this);
    m_dash.CreateGameMenuDash(*this, GetDashButtons());
    m_levelOverlay.Create(*this);
    UpdateArrowButtons();
}

void CSceneMenu::DestroyGamesMenu() {
    // Only the choice is dropped. The machine keeps its lockShown flag, so leaving during the show
    // means that the next CreateGamesMenu finds it again.
    m_unlockTarget = kNoGame;
    m_dragged = false;
    m_wand.Stop();
    m_sheen.Destroy();
    m_pages.DestroyPages();
    m_levelOverlay.Destroy();
    m_unlockTab.DestroyUnlockMachineTab();
    m_dash.DestroyGameMenuDash();
}

void CSceneMenu::OnStateCreateMainLobby() {
    CreateMainLobby();
    // One exchange does two things: the doors turn to the lobby the player has just left, and the
    // current lobby becomes the door view, which IsScrolling and UpdateArrowButtons test for.
    m_doors.TurnTo(std::exchange(g_nCurrentLobby, kLobby_Doors));
    m_state = kMenuState_MainLobbyEnter;
}

void CSceneMenu::OnStateMainLobbyEnter() {
    EnableAllButtons();
    m_state = kMenuState_MainLobby;
}

void CSceneMenu::OnStateMainLobby() {
    // This may start a reward and change the state. UpdateReminders then finds the menu in neither
    // view and shows nothing over it.
    UpdateTimedSale();
    UpdateDash();
    UpdateReminders();
    UpdateCoinBonus();

    if (m_bonusDash.IsWheelOffered())
        m_earnCoinsHelp.Update(*this, m_frameTime, IsUnderPopup());
    // The help for the coin bonus is run only while the bonus is full.
    if (g_nBonusCredits == g_nMaxBonusCredits)
        m_coinBonusHelp.Update(*this, m_frameTime, IsUnderPopup());
}

void CSceneMenu::OnStateMainLobbyExit() {
    DestroyMainLobby();
    Return();
}

void CSceneMenu::OnStateCreateGamesMenu() {
    CreateGamesMenu();
    m_state = kMenuState_GamesMenuEnter;
}

// Also the way back from the unlock box and the wand's show, so the tab, the buttons and the sheen
// are set up again each time.
void CSceneMenu::OnStateGamesMenuEnter() {
    if (m_unlockTabWanted)
        m_unlockTab.CreateUnlockMachineTab(*this);
    EnableAllButtons();
    m_sheen.Schedule();
    m_state = kMenuState_GamesMenu;
}

void CSceneMenu::OnStateGamesMenu() {
    // A waiting unlock goes before everything else, so no sale, reminder or award can start ahead
    // of it.
    if (m_unlockTarget != kNoGame) {
        m_state = kMenuState_UnlockMachineEnter;
        return;
    }
    UpdateTimedSale();
    m_sheen.UpdateMachineSheen(m_frameTime, IsScrolling());
    UpdateDash();
    UpdateReminders();
    UpdateWandAward();
}

void CSceneMenu::OnStateGamesMenuExit() {
    DestroyGamesMenu();
    m_state = kMenuState_CreateMainLobbyEnter;
}

void CSceneMenu::UpdateTimedSale() {
    // The server's day is used when the wrapper exists, and GetCurrentDay() stands in when it does
    // not.
    const std::uint64_t day = g_pAppcelerator ? g_pAppcelerator->m_dwServerDay : GetCurrentDay();
    // The day is checked for a run of consecutive days before StartDay below is given it. The
    // second argument tells the count whether the menu is free of pop-ups.
    if (CountConsecutiveDay(day, !IsUnderPopup()))
        CheckForReward(kReward_ConsecutiveDay);
    m_bonusDash.ShowConsecutiveDays();
    StartDay(day, GetTimeInSeconds());
    m_dash.UpdateSaleClock();
}

void CSceneMenu::UpdateDash() {
    m_bonusDash.UpdateNextSpinTime(m_frameTime);
    m_bonusDash.UpdateFreePlay();
    m_dash.UpdateTickerTape();
}

void CSceneMenu::UpdateCoinBonus() {
    // Lets the bonus fill at most once for each second that the timer has gathered, however fast
    // the frames come.
    if (m_secondTimer < 1)
        return;
    m_secondTimer = 0;
    m_bonusDash.FillCoinBonus(IsUnderPopup());
}

void CSceneMenu::CoinBonusCallback(Sender) {
    // A press that arrives after the menu has left the door view collects nothing.
    if (m_state != kMenuState_MainLobby)
        return;
    m_coinBonusHelp.HideHelpPopup();
    m_bonusDash.CollectCoinBonus();
    m_dash.UpdateCreditsAvailable();
}

void CSceneMenu::OptionsButtonCallback(Sender) {
    m_sounds.Play(kLobbySound_Settings);
    DoRandomTransition(CSceneOptions::scene(), 0.6f, true);
}

void CSceneMenu::MoreGamesCallback(Sender) {
    m_sounds.Play(kLobbySound_MoreGames);
    DoRandomTransition(CSceneDailySpin::scene(), 0.4f, true);
}

void CSceneMenu::GamesMenuBackCallback(Sender) {
    PlayCommonSound(kCommonSound_GenericButton);
    // The exit state destroys the games menu and then asks for the door view to be built.
    m_state = kMenuState_GamesMenuExit;
}
