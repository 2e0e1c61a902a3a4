// The ring of prizes that follows a new level. It covers the game screen for as long as the object lives.
#pragma once

#include "framework/audio/SoundHandle.h"
#include "game/rules/LevelPrize.h"
#include "shell/Popup.h"

class CBonusRound {
public:
    CBonusRound(engine::Node& screen, int level, const SLevelPrize& prize, const CPopup::Callback& onStart,
                const CPopup::Callback& onStop);
    ~CBonusRound() { m_stage.Close(); }

    bool CanBePlayed() const { return m_startButton && m_stopButton; }

    void StartLight();
    void WithdrawStopButton();
    void AimLight() { m_chase.AimAt(m_prize.tile); }
    float StepSeconds() const { return m_chase.StepSeconds(); }
    void StepLight();
    // Answers true when the light has come to rest.
    bool SlowLight();
    // Restarts the timer after each blink.
    void BlinkLight(float& timer);

    void RevealPrize();
    void GrowBurst();
    void TurnBurst();

    void ShowCredits(std::uint64_t credits);

private:
    void AddDashes();
    void AddRing(int level);
    void AddPrize();
    void PlaceLight();
    void ScaleBurst();

    SLevelPrize m_prize;
    CPrizeChase m_chase;
    float m_burstScale = 0;
    float m_burstAngle = 0;

    CPopup m_stage;
    engine::Label* m_credits = nullptr;
    engine::Node* m_reward = nullptr; // the amount, or the wand's picture
    engine::Node* m_subtitle = nullptr;
    engine::Node* m_light = nullptr;
    engine::Node* m_burst = nullptr;
    engine::MenuItem* m_startButton = nullptr;
    engine::MenuItem* m_stopButton = nullptr;

    CSoundHandle m_music;
    CSoundHandle m_outroSound;
    CSoundHandle m_chaseSound;
    CSoundHandle m_slowingSound;
};
