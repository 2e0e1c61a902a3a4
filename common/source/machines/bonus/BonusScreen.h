// The frame of every bonus game. The award is fixed before anything is shown; the intro runs, the game is played, the
// outro shows the total, and the machine's game screen is built anew and pays it.
//
// A game supplies Settle, BeginPlay, Play and OnTouch, keeps its own states with StartWait and Waited, and ends with
// EndPlay.
#pragma once

#include "framework/audio/SoundHandle.h"
#include "machines/bonus/BonusNode.h"
#include "shell/Screen.h"

#include <cstdint>
#include <vector>

class CBonusScreen : public CScreen {
public:
    enum ePhase {
        kPhase_Enter = 1,
        kPhase_IntroEnter,
        kPhase_Intro,
        kPhase_PlayEnter,
        kPhase_Play,
        kPhase_OutroEnter,
        kPhase_Outro,
        kPhase_Exit,
        kPhase_Gone
    };

    explicit CBonusScreen(const SBonusInfo& info) : m_info(info) {}

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) final;
    void touchEnded(const engine::Touch& touch) final;
    void PayRest() final;

    int ScreenId() const final { return BonusSceneOf(static_cast<eGameScene>(m_info.gameScene)); }
    const SBonusInfo& Info() const { return m_info; }
    ePhase Phase() const { return m_phase; }

protected:
    // Draws the award, in line bets, and plans how it will be found. A game worth 0 is not played.
    virtual int Settle() = 0;
    // For what stands on the screen before the intro.
    virtual void BuildStage() {}
    // The screen's first frame; the intro begins with the next.
    virtual void OnStateBonusEnter();
    virtual void BeginIntro();
    virtual bool IsIntroOver();
    virtual void BeginPlay() = 0;
    virtual void Play(float dt) = 0;
    // A finger lifted during play. Ask IsHit where.
    virtual void OnTouch() {}
    virtual void BeginOutro();
    virtual bool KeepsBoardUnderOutro() const { return false; }
    virtual bool IsOutroOver() { return Waited(m_info.outro.seconds); }

    // The outro begins with the next frame.
    void EndPlay() { m_phase = kPhase_OutroEnter; }

    // For a state that lasts a while: `m_nState = StartWait(kState_Collect)`, and then ask Waited.
    template <class State>
    [[nodiscard]] State StartWait(State state) {
        ResetTimer();
        return state;
    }
    void ResetTimer() { m_fTimer = 0; }
    float Timer() const { return m_fTimer; }
    bool Waited(float seconds) const { return m_fTimer > seconds; }

    // Whether the touch that OnTouch reports lies in the box.
    bool IsHit(const SDesignRect& box) const;

    // These put a node on the board, which ClearBoard takes away.
    CBonusNode AddArt(const SBonusArt& art);
    CBonusNode AddHiddenArt(const SBonusArt& art);
    CBonusNode AddLabel(const SBonusLabel& label, std::string_view text = "");
    CBonusNode AddHiddenLabel(const SBonusLabel& label, std::string_view text = "");
    CBonusNode AddShade(int opacity, int z = kBonusZShade);
    // In a menu of its own. A game must go on without a button that is missing, as if it had been pressed.
    CBonusNode AddButton(const SButtonArt& art, const SBonusArt& place, std::function<void()> onPress);
    // Behind all else, and no part of the board.
    CBonusNode AddBackground(const char* file);
    // Takes the node off ClearBoard's list, and answers it.
    CBonusNode Keep(CBonusNode node);
    void ClearBoard();

    // Makes the prompt, hidden. The screen does so on entering, unless a game has done it earlier.
    void CreatePrompt();
    // Makes the outro's amount and formula, hidden. The outro does so itself, unless a game has done it earlier.
    void CreateTotals();

    CBonusNode& Prompt() { return m_prompt; }
    CBonusNode& Intro() { return m_intro; }

    // `file` is one of the description's sounds, or null.
    void PlaySound(const char* file);
    void LoopSound(const char* file);
    void StopSound(const char* file);

private:
    struct SSound {
        std::string_view file;
        CSoundHandle handle;
    };

    CBonusNode Add(CBonusNode node, int z);
    CSoundHandle* FindSound(const char* file);
    void CreateSounds();
    void CreateOutro();
    void DestroyIntro();
    void EndIntro();
    void StartPlay();
    void EndOutro();
    void ReturnToGame();

    const SBonusInfo& m_info;
    ePhase m_phase = kPhase_Enter;
    float m_fTimer = 0;
    engine::Vec2 m_touch;
    bool m_lacksArt = false;
    std::uint64_t m_advance = 0; // lent to the balance by PayRest, until the next frame
    std::vector<SSound> m_sounds;
    std::vector<engine::RefPtr<engine::Node>> m_board;
    CBonusNode m_intro;
    CBonusNode m_introShade;
    CBonusNode m_prompt;
    std::vector<CBonusNode> m_outro;
};
