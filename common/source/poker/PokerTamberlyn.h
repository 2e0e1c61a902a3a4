// Tamberlyn: joker-wild poker, in which three sevens or jokers open a pick bonus.
#pragma once

#include "machines/bonus/PickBonus.h"
#include "poker/PokerBase.h"
#include "poker/PokerHelp.h"

// Declared ahead of their constexpr definitions, which would otherwise be local to the files that
// hold them.
extern const SPokerInfo g_sTB_Poker;
extern const SBonusInfo g_sTB_Bonus;

class CPokerTamberlynGame final : public CPokerBase {
public:
    CPokerTamberlynGame() : CPokerBase(g_sTB_Poker) {}

    static engine::Scene* scene() { return MakeScene<CPokerTamberlynGame>(); }

    bool init() override;
    void onExit() override;

private:
    void OnStatePokerBonusIntroEnter() override;
    void OnStatePokerBonusIntroWait(float dt) override;
    void OnStatePokerBonusIntroExit() override;
    std::uint64_t DrawUnplayedBonus() override;

    // Hidden while the intro's animated logo takes its place, and shown again when the intro ends.
    engine::Node* m_stillLogo = nullptr;
    // Lives from the enter step of the intro to its exit step, so nothing else may use it.
    CJovSpriteSheet* m_introLogo = nullptr;
    // Kept so that the wait step can ask whether the fade is done, which ends the intro.
    engine::RefPtr<engine::Action> m_introFade;
    CSoundHandle m_introSound;
    bool m_introSoundPlayed = false;
    float m_introTimer = 0;
};

class CPokerTamberlynBonus final : public CPickBonus {
public:
    CPokerTamberlynBonus() : CPickBonus(g_sTB_Bonus) {}

    static engine::Scene* scene() { return MakeScene<CPokerTamberlynBonus>(); }

    // In line bets. No math model has a say in it.
    static int DrawTotal();

private:
    // A bonus that is played and one that is settled unplayed draw from the same table, so leaving
    // early does not change the odds.
    int DrawAward() override { return DrawTotal(); }
};

using CPokerTamberlynHelp = CPokerHelpOf<g_sTB_Poker>;
