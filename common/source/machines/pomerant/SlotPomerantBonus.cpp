// Eleven pins on a map of the world. A picked one sends its postcard before it gives up its prize.
#include "machines/pomerant/SlotPomerant.h"

namespace {

// Starts at a scale of 0, so nothing shows until StartReveal makes it grow.
constexpr SItemLayer kCard = {.file = "pn_bonus_card_%s.png", .scale = 0, .z = kBonusZBanner};
constexpr float kCardZoom = 0.6f;
constexpr float kCardHold = 1;

// The name fills the %s in the file patterns of the pin, its glow and its card, so it has to match
// the art files. The award point is where the prize is written, apart from the pin's own box.
constexpr SPickItem Pin(const char* name, SDesignRect box, SSpot award) {
    SPickItem pin = ItemInBox(box, 1, name);
    pin.valueAt = award;
    return pin;
}

// With "rome" the pin comes from pn_bonus_pin_rome.png and the card from pn_bonus_card_rome.png,
// so a new pin needs a picture for each pattern.
constexpr SPickItem s_nPN_Pins[] = {
    Pin("brazil", {345, 579, 104, 104}, {395, 621}),     Pin("china", {871, 159, 80, 128}, {909, 245}),
    Pin("egypt", {479, 376, 104, 104}, {549, 414}),      Pin("greece", {547, 263, 136, 80}, {595, 311}),
    Pin("india", {734, 263, 80, 128}, {788, 351}),       Pin("london", {366, 87, 80, 128}, {410, 151}),
    Pin("machupicchu", {124, 487, 112, 96}, {212, 555}), Pin("newyork", {74, 208, 128, 80}, {162, 266}),
    Pin("paris", {350, 237, 106, 96}, {390, 281}),       Pin("rome", {475, 172, 108, 110}, {537, 228}),
    Pin("sydney", {887, 504, 96, 112}, {955, 586}),
};

// maxPicks is the number of pins, and must follow it if the map changes. Overlapping reveals are
// switched off, which the single m_card depends on.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 4, .maxPicks = 11, .picksFirst = false, .ending = eEnding::kAlways, .decoys = {.step = 25}},
    .items = s_nPN_Pins,
    .body = {.file = "pn_bonus_pin_%s.png", .anchor = kTopLeft, .z = 210, .leaves = eLeaves::kWhenRevealed},
    .glow = {.file = "pn_bonus_pin_%s_glow.png", .anchor = kTopLeft, .z = 220},
    .pulse = {.startsWithBoard = true, .freezesAtEnd = true},
    .opening = {.overlaps = false, .collectSoundIfPaying = false},
    .values = {.decoyScale = FixedScale(0), .logged = true}, // the decoys stay unseen
    .marker = {.scale = 1.2f},
    .waits = {.choose = 0.2f, .prompt = 0.3f, .collect = 1, .congrats = 2},
    .boardLeavesEarly = true,
};

constexpr SBonusSounds s_szPN_BonusSounds = {
    .intro = "pn_bonus_intro.ogg",
    .loop = "pn_bonus_loop.ogg",
    .pick = "pn_bonus_pick.ogg",
    .collect = "pn_bonus_collect.ogg",
    .outro = "pn_bonus_outro.ogg",
};

} // namespace

// The record names the class's scene function, and the class hands the record to its base, so the
// header declares the record ahead of the class.
constexpr SBonusInfo g_sPN_Bonus = {
    .gameScene = kScene_PomerantGame,
    .scene = CSlotPomerantBonus::scene,
    .background = "pn_bonus_background.png",
    .sounds = s_szPN_BonusSounds,
    .intro = {.art = {"pn_bonus_intro.png", {0, 0}, kTopLeft}, .from = {0, -360}, .playFollowsAtOnce = false},
    .prompt = {"pn_bonus_choose.png", {512, 0}, kTopCentre},
    .outro = {.art = {"pn_bonus_outro.png", {0, 96}, kTopLeft}, .amountY = 482, .formulaY = 628},
    .picks = &kPicks,
};

// The base class begins its own reveal first, then the card grows in the middle of the screen to a
// scale of 0.6. The hold is part of the same sequence, so the action isn't done until the card has
// stood there for its full second.
void CSlotPomerantBonus::StartReveal(SBoardItem& item) {
    CPickBonus::StartReveal(item);
    m_card = AddLayer(kCard, *item.place, kMidScreen);
    m_card.Run(engine::act::sequence({m_card.ScaleAction(kCardZoom, 1), engine::act::delay(kCardHold)}));
}

// The card alone decides when the reveal is over, as the base class isn't asked. It is polled, so
// m_card must already be running, which StartReveal sees to.
bool CSlotPomerantBonus::IsRevealOver(SBoardItem&) {
    return m_card.IsActionDone();
}

// The card lies over the middle of the board, so it goes before the base class finishes the
// reveal.
void CSlotPomerantBonus::FinishReveal(SBoardItem& item) {
    m_card.Remove();
    CPickBonus::FinishReveal(item);
}
