// The five places of a poker hand: each shows a card's back or a face, and may be marked HOLD or DISCARD.
#pragma once

#include "framework/widgets/JovLayout.h"
#include "poker/PokerInfo.h"

#include <vector>

class CCardRow {
public:
    static SDesignRect HitBox(int position);

    // False when a picture is missing.
    bool Build(engine::Node& screen, const SPokerInfo& machine);

    void TurnFaceDown();
    // The card takes the place of what was there. A discarded card's mark goes with it.
    void ShowCard(int position, int card);
    void MarkHolds(PokerHolds held);
    void HideMarks();

private:
    struct SCardPlace {
        engine::Node* back = nullptr;
        engine::Node* hold = nullptr;
        engine::Node* discard = nullptr;
        engine::Node* face = nullptr; // one of m_faces, once it is dealt
    };

    std::vector<engine::Node*> m_faces; // by card
    std::array<SCardPlace, kHandSize> m_places;
};
