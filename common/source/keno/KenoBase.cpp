// The keno screen's building, coming and going, and the picking of spots.
#include "keno/KenoBase.h"

#include "framework/core/JovString.h"
#include "framework/widgets/JovPlace.h"
#include "shell/TextColours.h"
#include "state/Globals.h"

namespace {

enum eKenoZOrder { kZMenu = 30, kZMessage = 50 };

constexpr float kMessageSeconds = 3;

} // namespace

CKenoBase::CKenoBase()
    : CWagerGame({.verb = "DEAL", .groupsDigits = false, .experienceOnFreePlays = true, .savesEveryTenthPlay = false}) {
    m_pszLinesArt = "bet";
    m_pszBetUpArt = "denom";
    m_pszSpinArt = "play";
    m_pszSpinAnim = "ui_btn_play_anim.plist";
    m_pszStopArt = "stop";
    m_bAutoSpinAllowed = false;
}

// A sound's place in the list is its eKenoSound number, so the order of the names matters. The
// loop stops at the null or after kNumKenoSounds names, whichever comes first, which keeps the
// indexing in onEnter within m_sounds. Only names are stored here; the handles are made on entry.
void CKenoBase::SetKenoSoundFiles(const char* const* names, bool inAppFolder) {
    m_sounds = {};
    m_soundFiles.clear();
    for (; *names && m_soundFiles.size() < m_sounds.size(); ++names)
        m_soundFiles.push_back(inAppFolder ? AppSound(*names) : GameSound(*names));
}

void CKenoBase::SetGameConfig(int fewestSpots, int mostSpots) {
    m_nMinSpots = fewestSpots;
    m_nMaxSpots = mostSpots;
}

bool CKenoBase::init() {
    // The saved picks and draw go into plain members here, before anything is built. The flag
    // g_bRestoreKeno stays set, because onEnter still needs it to decide whether to put the balls
    // back in the rack.
    LoadState();
    return CWagerGame::init() && BuildMenu() && m_board.Build(*this) && m_payPanel.Build(*this) && BuildMessage() &&
           BuildRack();
}

bool CKenoBase::BuildMenu() {
    m_kenoMenu = AddMenu(this, kZMenu);
    // The callbacks are pointers to virtual members, so a machine that overrides one gets its own
    // version called without building the menu again.
    const auto add = [this](const char* art, int x, int y, void (CKenoBase::*callback)(engine::MenuItem*)) {
        return AddButton(m_kenoMenu, ButtonArtWithDisabled(GameImage(art)), {x, y, kTopLeft},
                         std::bind_front(callback, this));
    };
    return add("dq_btn_speed", 768, 190, &CKenoBase::SpeedButtonCallback) &&
           add("dq_btn_clear", 892, 190, &CKenoBase::ClearButtonCallback) &&
           add("dq_btn_quickpick", 892, 256, &CKenoBase::QuickPickButtonCallback);
}

bool CKenoBase::BuildMessage() {
    m_message = AddLabel(this, "", AppFont("hatten_white_48.fnt"), {.x = 308, .y = 342, .z = kZMessage});
    SetColor(m_message, kTextYellow);
    return m_message != nullptr;
}

bool CKenoBase::BuildRack() {
    // The launch sound is shared, while the bounces have one sound for each ball: ball 0 plays
    // sound 8 and ball 19 plays sound 27, the last of the array.
    return m_rack.Build(*this, {.launched = [this](int) { PlaySound(kKenoSound_Launch); },
                                .bounced = [this](int ball) { PlaySound(kKenoSound_FirstBounce + ball); },
                                .landed = [this](int ball) { ScoreBall(ball); }});
}

void CKenoBase::onEnter() {
    CWagerGame::onEnter();
    g_nAutoSpinCount = 0;
    for (std::size_t sound = 0; sound < m_soundFiles.size(); ++sound)
        m_sounds[sound] = CSoundHandle(m_soundFiles[sound]);

    ShowPicks();
    // The exchange uses up the flag, so a saved screen is restored once. A first number of 0 means
    // that nothing had been drawn when the state was saved, and the rack then stays empty.
    if (std::exchange(g_bRestoreKeno, false) && m_nDrawnNumbers.front() > 0)
        RestoreBalls();
    m_nKenoState = kKenoState_IdleEnter;
}

void CKenoBase::onExit() {
    m_sounds = {};
    CWagerGame::onExit();
}

void CKenoBase::update(float dt) {
    CWagerGame::update(dt);
    UpdateMessage(dt);
    DispatchKenoState(dt);
}

void CKenoBase::SaveState() {
    g_bSaveKeno = m_bSpotPicked;
    g_nSaveKenoBalls = m_nDrawnNumbers;
    g_bRestoreKeno = true;
}

void CKenoBase::LoadState() {
    if (!g_bRestoreKeno)
        return;
    // The count is not saved but taken from the marks, so the two agree after a restore.
    m_bSpotPicked = g_bSaveKeno;
    m_nSpotsPicked = static_cast<int>(m_bSpotPicked.count());
    m_nDrawnNumbers = g_nSaveKenoBalls;
}

void CKenoBase::RestoreBalls() {
    m_rack.Fill(m_nDrawnNumbers);
    m_bRackEmpty = false;
}

void CKenoBase::EnableButtons() {
    CWagerGame::EnableButtons();
    JovSetMenuEnabled(m_kenoMenu, true);
}

void CKenoBase::DisableButtons() {
    CWagerGame::DisableButtons();
    Hud().Show(eHudButton::Stop, true);
    // Stop is visible as long as the other buttons are disabled, but can be pressed only when this
    // runs in kState_CountWinEnter. OnStateCountWinEnter must therefore call DisableButtons while
    // that state still stands; the call from OnStatePlayEnter leaves Stop greyed for the draw.
    Hud().Enable(eHudButton::Stop, m_eState == kState_CountWinEnter);
    JovSetMenuEnabled(m_kenoMenu, false);
}

void CKenoBase::SpeedButtonCallback(engine::MenuItem*) {
    constexpr const char* kMessages[] = {"Ball Speed: Slow", "Ball Speed: Normal", "Ball Speed: Fast"};
    PlaySound(kKenoSound_Speed);
    m_nBallSpeed = m_nBallSpeed == kBallSpeed_Fast ? kBallSpeed_Slow : m_nBallSpeed + 1;
    SetMessage(kMessages[m_nBallSpeed - kBallSpeed_Slow]);
}

void CKenoBase::ClearButtonCallback(engine::MenuItem*) {
    PlaySound(kKenoSound_Clear);
    ClearKenoBoard();
    ClearWinAnimations();
    // ClearKenoBoard leaves the count alone for the sake of a quick pick, so a true clear has to
    // zero it here, before ShowPicks prints it and chooses the pays.
    m_nSpotsPicked = 0;
    ShowPicks();
}

void CKenoBase::QuickPickButtonCallback(engine::MenuItem*) {
    PlaySound(kKenoSound_QuickPick);
    ClearKenoBoard();
    ClearWinAnimations();
    // The marks vanish now and the new ones come through two further keno states, one that picks
    // and one that shows. A player who had 6 spots gets 6 others, since the count survives.
    m_nKenoState = kKenoState_QuickPickEnter;
}

void CKenoBase::OnStateKenoQuickPickEnter() {
    QuickPicks();
    m_nKenoState = kKenoState_QuickPick;
}

void CKenoBase::OnStateKenoQuickPick() {
    ShowPicks();
    m_nKenoState = kKenoState_IdleEnter;
}

void CKenoBase::QuickPicks() {
    if (m_nSpotsPicked == 0)
        m_nSpotsPicked = m_nMaxSpots;
    m_bSpotPicked = DrawKenoPicks(m_nSpotsPicked);
}

void CKenoBase::HandleTouch(STouchPoint point) {
    const std::optional<int> spot = CKenoBoard::SpotAt(point);
    // Picks may change only between games. During a draw they must hold still, because the hits
    // and the pay are worked out from them.
    if (!spot || (m_eState != kState_Idle && m_eState != kState_CycleWins))
        return;
    ClearGeneratedPicks();
    ClearWinAnimations();
    // A picked spot can always be taken back, but a new one needs room below the maximum. A touch
    // refused for that reason still wipes the last result from the board.
    if (m_bSpotPicked[*spot] || m_nSpotsPicked < m_nMaxSpots)
        ToggleSpot(*spot);
    ShowPicks();
}

void CKenoBase::ToggleSpot(int spot) {
    // flip returns the whole set, so the index after it reads the new value: an unpicked spot
    // gives true, and the count goes up by 1.
    const bool picked = m_bSpotPicked.flip(spot)[spot];
    m_nSpotsPicked += picked ? 1 : -1;
    PlaySound(picked ? kKenoSound_Pick : kKenoSound_Unpick);
}

void CKenoBase::ClearKenoBoard() {
    m_bSpotPicked.reset();
    ClearGeneratedPicks();
    UpdateKenoBoard();
}

void CKenoBase::ClearWinAnimations() {
    m_board.RemoveGlows();
    m_rack.HideStar();
    m_payPanel.ShowBar(kNoPayRow);
}

void CKenoBase::ShowPicks() {
    UpdateKenoBoard();
    UpdateNumPicks();
    UpdatePaytable();
}

void CKenoBase::UpdatePaytable() {
    // Below the minimum the table is asked for 0 picks, not for a count that cannot be played.
    m_payPanel.ShowPays(GetKenoPays(m_nSpotsPicked >= m_nMinSpots ? m_nSpotsPicked : 0));
}

void CKenoBase::SetMessage(const char* text) {
    m_message->setText(text);
    m_fMessageTimer = kMessageSeconds;
}

void CKenoBase::UpdateMessage(float dt) {
    // The first test keeps a spent timer from setting the text again on each update. With 0.01
    // seconds left and a dt of 0.016 the timer falls to -0.006 and the text changes; the next
    // update returns at once.
    if (m_fMessageTimer <= 0 || (m_fMessageTimer -= dt) > 0)
        return;
    const bool idle = m_nKenoState == kKenoState_IdleEnter || m_nKenoState == kKenoState_Idle;
    m_message->setText(idle ? JovFormat("Touch %d to %d Spots and\nthen Hit Play", m_nMinSpots, m_nMaxSpots)
                            : " Good Luck!");
}
