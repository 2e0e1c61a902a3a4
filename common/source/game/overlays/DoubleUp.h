// The card table of the double-up game, which covers the game screen for as long as the object lives.
#pragma once

#include "framework/audio/SoundHandle.h"
#include "game/rules/Gamble.h"
#include "shell/Popup.h"

class CDoubleUp {
public:
    // The buttons' tags are eDoubleUpPick values.
    CDoubleUp(engine::Node& screen, std::uint64_t stake, const CPopup::Callback& onButton);
    ~CDoubleUp();

    bool IsComplete() const { return m_table.IsComplete(); }

    // What the player has now. A guess that has been made counts, even if its card is still turning.
    std::uint64_t Total() const { return m_gamble.Total(); }
    bool IsOutOfCards() const { return m_gamble.CardsPlayed() == CGamble::kNumCards; }

    void Guess(eDoubleUpPick pick) { m_gamble.Guess(pick); }
    void TurnCard();
    void PutCardAside();
    bool IsCardAtRest() const { return engine::isDone(m_cardAction); }

    void EnableButtons(bool enabled);
    void ShowTotal();
    void ShowLoss();
    void ShowMaxPicks();

    // Lets the closing message be read. Answers true when the time for that is up.
    bool Linger(float dt);
    void SkipLingering();

private:
    void AddScenery();
    void AddCards();
    void AddButtons(const CPopup::Callback& onButton);
    void ShowMessage(const char* text, engine::Color colour);

    CGamble m_gamble;
    CPopup m_table;
    std::array<engine::Node*, CGamble::kNumCards + 1> m_cards{}; // the back of a card, then the faces
    engine::RefPtr<engine::Action> m_cardAction;
    engine::Label* m_winLabel = nullptr;
    engine::Label* m_message = nullptr;
    float m_lingered = 0;

    CSoundHandle m_music;
    CSoundHandle m_winSound;
    CSoundHandle m_loseSound;
};
