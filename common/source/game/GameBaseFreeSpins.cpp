// The windows that open and close a run of free spins.
#include "game/GameBase.h"

#include "framework/core/JovString.h"
#include "framework/slots/JovMathModel.h"
#include "state/Globals.h"

namespace {

constexpr char kTextFont[] = "hatten_white_48.fnt";

} // namespace

// If a part is missing this returns false but leaves the window open, so closing it through
// DestroyFreeSpinIntro is up to the caller.
bool CGameBase::CreateFreeSpinIntro() {
    OpenLargeWindow("ui_free_spin_intro.png");
    m_popup.AddLabel(std::to_string(m_nIntroFreeSpins), "futura_gold_bold_192.fnt", {512, 408});

    // Both start at 1, so without a math model no multiplier line appears. A range of 2 to 2 reads
    // "ALL PAYS 2X", and 2 to 5 reads "ALL PAYS 2X TO 5X".
    int least = 1;
    int most = 1;
    if (g_pCurrentMathModel)
        g_pCurrentMathModel->GetMinMaxFreespinMult(&least, &most);
    if (least > 1 || most > 1) {
        const std::string pays =
            least == most ? JovFormat("ALL PAYS %dX", least) : JovFormat("ALL PAYS %dX TO %dX", least, most);
        m_popup.AddLabel(pays, kTextFont, {512, 600});
    }

    PlayCommonSound(kCommonSound_LevelUp);
    return m_popup.IsComplete();
}

void CGameBase::OnStateFreeSpinSummaryEnter() {
    DisableButtons();
    m_bFreeSpinSummaryDue = false;
    // If the window cannot be built, the exit callback is called directly so that the game does
    // not wait for a button that is not there.
    if (CreateFreePlaySummary())
        m_eState = kState_FreeSpinSummary;
    else
        FreeSpinSummaryExitButtonCallback(nullptr);
}

bool CGameBase::CreateFreePlaySummary() {
    if (g_nSummaryFreespinTotal != 0) {
        OpenLargeWindow("ui_free_spin_award_window.png");
        m_popup.AddLabel("YOU'VE WON", kTextFont, {512, 290});
        m_popup.AddLabel(FormatCredits(g_nSummaryFreespinTotal), "futura_gold_bold_64.fnt", {512, 400});
        m_popup.AddLabel(JovFormat("WITH %d FREE SPINS", g_nSummaryFreespinCount), kTextFont, {512, 505});
    } else {
        OpenLargeWindow("ui_free_spin_sorry_window.png");
        m_popup.AddLabel("YOU DIDN'T WIN THIS TIME", kTextFont, {512, 350});
        m_popup.AddLabel("TRY AGAIN", kTextFont, {512, 460});
    }
    m_popup.AddButton("window_back", {512, 566, kTopCentre}, Bind(&CGameBase::FreeSpinSummaryExitButtonCallback));
    PlayCommonSound(kCommonSound_LevelUp);
    return KeepPopupIfComplete();
}

void CGameBase::FreeSpinSummaryExitButtonCallback(engine::MenuItem* sender) {
    // A null sender means that no window is showing, so there is no click to play and nothing to
    // close.
    if (sender) {
        PlayCommonSound(kCommonSound_GenericButton);
        DestroyFreePlaySummary();
    }
    m_bFreeSpinSummaryDue = false;
    // Cleared only now, because the window's text was made from these two, and the next run must
    // not add to them.
    g_nSummaryFreespinCount = 0;
    g_nSummaryFreespinTotal = 0;
    ResumeAfterPresentation();
}
