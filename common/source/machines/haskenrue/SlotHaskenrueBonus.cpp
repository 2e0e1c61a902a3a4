// Nine cards in a square. Each shows a cat that fades into its prize, until one collects. There are no decoys.
#include "machines/haskenrue/SlotHaskenrue.h"

#include "framework/core/JovString.h"

#include <numeric>

namespace {

// Plays a card-picking bonus in which the pictures follow the order of picking, not the cards.
// MakePlan mixes the cats, BuildBoard makes one hidden face for each and a last one that collects,
// and a pick shows the next face on the touched card. The face is held, faded and hidden before
// the shared code shows the prize. MakePlan has to come before BuildBoard, which reads m_cats.
constexpr float kFaceHold = 0.5f;
constexpr float kFaceFade = 1;
// Below the card titles at 220 and the values at 300, so a title must be hidden before its face
// can be seen.
constexpr int kZFace = 200;

// Among the other sounds, because it is loaded whole where a description's loop would be streamed.
constexpr const char* kMusic[] = {"hz_bonus_music.ogg"};

constexpr SPickItem Card(float x, float y) {
    return ItemInBox({x, y, 192, 190});
}

constexpr SPickItem kCards[] = {
    Card(200, 137), Card(415, 137), Card(630, 137), Card(200, 345), Card(415, 345),
    Card(630, 345), Card(200, 555), Card(415, 555), Card(630, 555),
};

// The marker has no file, because the last face takes its part.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 5, .maxPicks = 9, .rounds = eAwardRounds::kTwo, .ending = eEnding::kAlways},
    .items = kCards,
    .body = {.file = "hz_bonus_title.jpg", .anchor = kTopLeft, .z = 220},
    .opening = {.overlaps = false},
    .values = {.z = 300},
    .marker = {.file = nullptr},
    .waits = {.prompt = 0, .collect = 2},
    .boardBeforeIntro = true,
    .boardStaysUnderOutro = true,
};

} // namespace

constexpr SBonusInfo g_sHZ_Bonus = {
    .gameScene = kScene_HaskenrueGame,
    .scene = CSlotHaskenrueBonus::scene,
    .background = "hz_bonus_background.jpg",
    .needsArt = true,
    .bannersBeforehand = true,
    .sounds = {.pick = "hz_bonus_pick.ogg", .outro = "hz_bonus_outro.ogg", .others = kMusic},
    .intro = {.hold = 1},
    .prompt = {"ui_bonus_choose_prizes.png", {512, 24}, kTopCentre},
    .outro = kHouseOutro,
    .picks = &kPicks,
};

std::vector<int> ShuffleCats(int count) {
    std::vector<int> cats(count);
    std::iota(cats.begin(), cats.end(), 1);
    // Each swap may pick any place, including its own. With three cats, two swaps have nine
    // outcomes for six orders, which can't share them evenly. A count of 0 or 1 swaps nothing.
    for (int place = 0; place < count - 1; ++place)
        std::swap(cats[place], cats[DrawBelow(count)]);
    return cats;
}

// Planned as if there were no more cards than picks, so that no decoy is drawn.
SPickPlan CSlotHaskenrueBonus::MakePlan(int picks, int total) {
    SPickPlan plan = PlanPicks(kPicks.rules, picks, picks, total);
    // A round that ends on the marker needs one cat fewer: seven picks give six cats, and the
    // seventh shows the collecting face.
    m_cats = ShuffleCats(plan.picks - plan.EndsOnMarker());
    return plan;
}

void CSlotHaskenrueBonus::BuildBoard() {
    const auto addFace = [this](const std::string& file) {
        m_faces.push_back(AddHiddenArt({.file = file.c_str(), .anchor = kTopLeft, .z = kZFace}));
    };
    for (int cat : m_cats)
        addFace(JovFormat("hz_bonus_cat_%d.jpg", cat));
    // Must be added last, so that its index follows the cats' and matches the order of the closing
    // pick.
    addFace("hz_bonus_collect.jpg");
    CPickBonus::BuildBoard();
}

void CSlotHaskenrueBonus::BeginPlay() {
    LoopSound(kMusic[0]);
    CPickBonus::BeginPlay();
}

// Replaces the shared reveal. The face is chosen by the order of the pick and then placed on
// whichever card was touched.
void CSlotHaskenrueBonus::StartReveal(SBoardItem& item) {
    item.body.Hide();
    m_faces[item.order].ShowAt(item.place->at);
}

bool CSlotHaskenrueBonus::IsRevealOver(SBoardItem& item) {
    // Negative during the hold, then 0 to 1 over the fade. One second after the pick it is 0.5,
    // which gives an opacity of 127; at 1.5 seconds the reveal is over. The collecting face takes
    // as long but stays opaque.
    const float faded = (item.sincePick - kFaceHold) / kFaceFade;
    if (faded > 0 && faded < 1 && !FindsMarker(item))
        m_faces[item.order].SetOpacity(static_cast<int>((1 - faded) * 255));
    return faded >= 1;
}

void CSlotHaskenrueBonus::FinishReveal(SBoardItem& item) {
    // The fade may stop short of zero, so a cat is hidden outright here, while the collecting face
    // stays.
    m_faces[item.order].SetVisible(FindsMarker(item));
    CPickBonus::FinishReveal(item);
}

void CSlotHaskenrueBonus::BeginOutro() {
    // The music was started here in BeginPlay rather than through the description, so it has to be
    // stopped here as well.
    StopSound(kMusic[0]);
    CPickBonus::BeginOutro();
}
