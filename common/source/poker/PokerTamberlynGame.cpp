/*
 * Describes the joker-wild machine and plays the intro of its bonus over the shared poker screen.
 * The intro starts once the draw has given three or more sevens or jokers. Its three steps are run
 * by the base's play state, and each sets m_nPokerState to pass control to the next. The last one
 * puts the still logo back and lets the hand go on to its pay.
 */
#include "poker/PokerTamberlyn.h"

#include "framework/core/JovLib.h"
#include "shell/Sheets.h"
#include "state/Animation.h"
#include "state/AssetPaths.h"

namespace {

// From the lowest pay up, as PayRow needs. A high pair has no row, and a royal flush made with a
// wild card has its own, below five of a kind.
constexpr SPokerPayout kPayouts[] = {
    {eHandKind::kTwoPair, "TWO PAIR", 1},
    {eHandKind::kThreeOfAKind, "3 OF A KIND", 2},
    {eHandKind::kStraight, "STRAIGHT", 3},
    {eHandKind::kFlush, "FLUSH", 5},
    {eHandKind::kFullHouse, "FULL HOUSE", 7},
    {eHandKind::kFourOfAKind, "4 OF A KIND", 10},
    {eHandKind::kStraightFlush, "STRAIGHT FLUSH", 50},
    {eHandKind::kWildRoyalFlush, "ROYAL FLUSH w/WILD", 100},
    {eHandKind::kFiveOfAKind, "5 OF A KIND", 250},
    {eHandKind::kRoyalFlush, "ROYAL FLUSH", 800},
};

enum eLogoZOrder { kZStillLogo = 1, kZIntroLogo = 400 };

constexpr int kLogoX = 488;
// Together the three times make an intro of 8.3 seconds.
constexpr float kLogoFadeInSeconds = 1;
constexpr float kLogoHoldSeconds = 7;
constexpr float kLogoFadeOutSeconds = 0.3f;

} // namespace

constexpr SPokerInfo g_sTB_Poker = {
    .code = "tb",
    .gameScene = kScene_TamberlynGame,
    .gameType = kPokerGame_JokerWild,
    .jokers = 1,
    .payouts = kPayouts,
    .helpPages = 2,
    .bonus = &g_sTB_Bonus,
};

bool CPokerTamberlynGame::init() {
    m_stillLogo =
        AddSprite(this, GameImage("tb_bonus_logo.png"), {.x = kLogoX, .y = 32, .anchor = kTopLeft, .z = kZStillLogo});
    // The logo is checked because the intro uses it without a further test.
    return m_stillLogo && CPokerBase::init();
}

void CPokerTamberlynGame::onExit() {
    // The screen can be left in the middle of the intro, before its exit step has released the
    // sound.
    m_introSound.Reset();
    CPokerBase::onExit();
}

void CPokerTamberlynGame::OnStatePokerBonusIntroEnter() {
    m_stillLogo->setVisible(false);
    m_introLogo = AddNode(this, CreateAnimation("tb_bonus_logo2.png", false),
                          {.x = kLogoX, .y = -4, .anchor = kTopLeft, .z = kZIntroLogo});
    // Starts unseen, so that the fade-in has something to bring up.
    SetOpacity(m_introLogo, 0);
    ShowAndPlay(m_introLogo, kJovAnim_Once);
    m_introFade = RunAction(m_introLogo, engine::act::sequence({engine::act::fadeIn(kLogoFadeInSeconds),
                                                                engine::act::delay(kLogoHoldSeconds),
                                                                engine::act::fadeOut(kLogoFadeOutSeconds)}));
    m_introSound = CSoundHandle(GameSound("tb_bonus_logo.ogg"));
    // The flag and the timer are reset here because the same screen can play the intro again after
    // a later hand.
    m_introSoundPlayed = false;
    m_introTimer = 0;
    m_nPokerState = kPokerState_BonusIntroWait;
}

void CPokerTamberlynGame::OnStatePokerBonusIntroWait(float dt) {
    m_introTimer += dt;
    // The sound waits until the logo has faded in. The flag is touched only once the time has
    // passed, so the sound plays a single time.
    if (m_introTimer > kLogoFadeInSeconds && !std::exchange(m_introSoundPlayed, true))
        m_introSound.Play();
    // The fade, not the timer, decides when the intro is over.
    if (engine::isDone(m_introFade))
        m_nPokerState = kPokerState_BonusIntroExit;
}

void CPokerTamberlynGame::OnStatePokerBonusIntroExit() {
    Remove(m_introLogo);
    m_introFade = nullptr;
    m_introSound.Reset();
    JovPurgeData(kJovPurge_All);
    m_stillLogo->setVisible(true);
    // OnStatePlay sees Done in the next frame and moves on to paying the hand.
    m_nPokerState = kPokerState_Done;
}

std::uint64_t CPokerTamberlynGame::DrawUnplayedBonus() {
    return CPokerTamberlynBonus::DrawTotal();
}
