// The game screen of keno. Beside the game's state it runs one of its own, which follows a quick pick while the game
// is idle and the whole draw while it plays.
#pragma once

#include "framework/audio/SoundHandle.h"
#include "game/WagerGame.h"
#include "keno/KenoBoard.h"
#include "keno/KenoPayPanel.h"
#include "keno/KenoRack.h"

// The picks and the last draw are kept here while the help pages or the store are open.
inline KenoSpots g_bSaveKeno;
inline KenoDraw g_nSaveKenoBalls{};
inline bool g_bRestoreKeno = false;

enum eKenoState : int {
    kKenoState_None = 0,
    kKenoState_IdleEnter = 1,
    kKenoState_Idle = 2,
    kKenoState_QuickPickEnter = 3,
    kKenoState_QuickPick = 4,
    kKenoState_ClearBallsEnter = 5,
    kKenoState_ClearBalls = 6,
    kKenoState_IntroEnter = 7,
    kKenoState_Intro = 8,
    kKenoState_GenerateNumbersEnter = 9,
    kKenoState_GenerateNumbers = 10,
    kKenoState_AnimateNumbersEnter = 11,
    kKenoState_AnimateNumbers = 12,
    kKenoState_OutroEnter = 13,
    kKenoState_Outro = 14,
    kKenoState_ShowWinEnter = 15,
    kKenoState_ShowWin = 16,
};

// The order of a machine's list of sounds.
enum eKenoSound : int {
    kKenoSound_Launch = 0,
    kKenoSound_Speed = 1,
    kKenoSound_Clear = 2,
    kKenoSound_QuickPick = 3,
    kKenoSound_Pick = 4,
    kKenoSound_Unpick = 5,
    kKenoSound_Hit = 6,
    kKenoSound_Drop = 7,
    kKenoSound_FirstBounce = 8, // and one for each further ball
    kNumKenoSounds = kKenoSound_FirstBounce + kNumBalls,
};

class CKenoBase : public CWagerGame {
public:
    // False when any part of the board is missing.
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;

    void LoadState() override;
    void SaveState() override;
    void EnableButtons() override;
    void DisableButtons() override;

    virtual void SpeedButtonCallback(engine::MenuItem* sender);
    virtual void ClearButtonCallback(engine::MenuItem* sender);
    virtual void QuickPickButtonCallback(engine::MenuItem* sender);

    const KenoSpots& GetPicks() const { return m_bSpotPicked; }
    const KenoDraw& GetDraw() const { return m_nDrawnNumbers; }

protected:
    CKenoBase();

    // The list ends with a null.
    void SetKenoSoundFiles(const char* const* names, bool inAppFolder);
    void SetGameConfig(int fewestSpots, int mostSpots);

    void OnStateIdle() override;
    void OnStatePlaceBetEnter() override;
    void OnStatePlayEnter() override;
    void OnStatePayEnter() override;
    void OnStateCountWinEnter() override;

    void HandleTouch(STouchPoint point) override;
    void OnBetChanged() override { UpdatePaytable(); }
    void SettleWinnings() override;

    virtual void OnStateKenoIdleEnter() { m_nKenoState = kKenoState_Idle; }
    virtual void OnStateKenoIdle() {}
    virtual void OnStateKenoQuickPickEnter();
    virtual void OnStateKenoQuickPick();
    virtual void OnStateKenoClearBallsEnter();
    virtual void OnStateKenoClearBalls();
    virtual void OnStateKenoIntroEnter();
    virtual void OnStateKenoIntro();
    virtual void OnStateKenoGenerateNumbersEnter();
    virtual void OnStateKenoGenerateNumbers() { m_nKenoState = kKenoState_AnimateNumbersEnter; }
    virtual void OnStateKenoAnimateNumbersEnter();
    virtual void OnStateKenoAnimateNumbers(float dt);
    virtual void OnStateKenoOutroEnter();
    virtual void OnStateKenoOutro();
    virtual void OnStateKenoShowWinEnter();
    virtual void OnStateKenoShowWin(float dt);

    virtual void ClearWinAnimations();

private:
    enum eBallSpeed : int { kBallSpeed_Slow = 1, kBallSpeed_Normal = 2, kBallSpeed_Fast = 3 };

    bool BuildMenu();
    bool BuildMessage();
    bool BuildRack();
    void DispatchKenoState(float dt);
    void PlaySound(int sound) const { m_sounds[sound].Play(); }

    void ToggleSpot(int spot);
    void QuickPicks();
    void ClearKenoBoard();
    void ClearGeneratedPicks() { m_bSpotDrawn.reset(); }
    void ScoreBall(int ball);
    void RestoreBalls();

    void ShowPicks();
    void UpdateKenoBoard() { m_board.Show(m_bSpotPicked, m_bSpotDrawn); }
    void UpdateNumPicks() { m_payPanel.ShowPickCount(m_nSpotsPicked); }
    void UpdatePaytable();
    void UpdateHits() { m_payPanel.ShowBar(FindKenoPayRow(m_nSpotsPicked, m_nHits)); }
    // After three seconds the message gives way to the prompt or, during a draw, to a good wish.
    void SetMessage(const char* text);
    void UpdateMessage(float dt);

    CKenoBoard m_board;
    CKenoRack m_rack;
    CKenoPayPanel m_payPanel;
    engine::Menu* m_kenoMenu = nullptr;
    engine::Label* m_message = nullptr;
    float m_fMessageTimer = 0.01f;
    std::vector<std::string> m_soundFiles;
    std::array<CSoundHandle, kNumKenoSounds> m_sounds;

    eKenoState m_nKenoState = kKenoState_None;
    int m_nMinSpots = kMinSpots;
    int m_nMaxSpots = kMaxSpots;
    int m_nSpotsPicked = 0; // a quick pick clears the marks, and keeps this
    KenoSpots m_bSpotPicked;
    KenoSpots m_bSpotDrawn;
    KenoDraw m_nDrawnNumbers{}; // all 0 until the first draw
    int m_nHits = 0;
    int m_nBallSpeed = kBallSpeed_Normal;
    bool m_bRackEmpty = true;
};
