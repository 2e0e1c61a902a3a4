/*
 * Shows a poker hand by hiding and showing sprites that are made once. Build makes them and must
 * run before the other calls on a row, which use the pointers it stores. There is one face sprite
 * per card of the deck, shared by all the places, so a card can lie at only one place at a time.
 */
#include "poker/CardRow.h"

#include "shell/Sheets.h"
#include "state/AssetPaths.h"

namespace {

enum eCardZOrder { kZBack = 100, kZFace = 101, kZMark = 110 };

constexpr int kCardX[kHandSize] = {118, 316, 514, 712, 910};
constexpr int kCardY = 482;
constexpr int kMarkY = 582;

} // namespace

SDesignRect CCardRow::HitBox(int position) {
    return {kCardX[position] - kCardWidth / 2.0f, kCardY - kCardHeight / 2.0f, kCardWidth, kCardHeight};
}

bool CCardRow::Build(engine::Node& screen, const SPokerInfo& machine) {
    bool complete = true;
    const auto add = [&](const std::string& file, const SPlace& place) {
        engine::Node* picture = AddHidden(&screen, CJovSprite::create(GameImage(file)), place);
        // A missing picture is noted but does not stop the loops. m_faces still gets an entry for
        // it, so later cards keep their index.
        complete = complete && picture;
        return picture;
    };

    for (int card = 0; card < machine.DeckSize(); ++card)
        m_faces.push_back(add(machine.CardFile(card), {.y = kCardY, .z = kZFace}));
    for (int position = 0; position < kHandSize; ++position) {
        const SPlace mark = {.x = kCardX[position] - 4, .y = kMarkY, .z = kZMark};
        m_places[position] = {.back = add(machine.CardBackFile(), {.x = kCardX[position], .y = kCardY, .z = kZBack}),
                              .hold = add(machine.File("btn_hold.png"), mark),
                              .discard = add(machine.File("btn_discard.png"), mark)};
    }
    TurnFaceDown();
    return complete;
}

void CCardRow::TurnFaceDown() {
    for (SCardPlace& place : m_places) {
        // The face is forgotten as it is hidden. A place with no card yet passes null here, as
        // happens when Build calls this.
        SetVisible(std::exchange(place.face, nullptr), false);
        SetVisible(place.back, true);
    }
    HideMarks();
}

void CCardRow::ShowCard(int position, int card) {
    SCardPlace& place = m_places[position];
    // The old face goes before the new one is shown, so dealing the same card to the same place
    // again leaves it visible.
    for (engine::Node* covered : {place.back, place.face, place.discard})
        SetVisible(covered, false);
    place.face = m_faces[card];
    SetPosition(place.face, kCardX[position], kCardY);
    SetVisible(place.face, true);
}

void CCardRow::MarkHolds(PokerHolds held) {
    for (int position = 0; position < kHandSize; ++position) {
        SetVisible(m_places[position].hold, held[position]);
        SetVisible(m_places[position].discard, !held[position]);
    }
}

void CCardRow::HideMarks() {
    for (SCardPlace& place : m_places) {
        SetVisible(place.hold, false);
        SetVisible(place.discard, false);
    }
}
