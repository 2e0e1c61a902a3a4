// Six buttons feed the creature on the slab. Each that pays wakes it a little more, and the sixth brings it to life.
#include "machines/moldravin/SlotMoldravin.h"

namespace {

// There is one face for each possible paying pick, in order of waking. Fewer faces than maxPicks
// would let Charge index past the end.
constexpr const char* s_szMZ_BonusFaces[] = {"mz_bonus_face_1.png", "mz_bonus_face_2.png", "mz_bonus_face_3.png",
                                             "mz_bonus_face_4.png", "mz_bonus_face_5.png", "mz_bonus_face_6.png"};
constexpr float kAliveWait = 3;

constexpr SBonusArt Face(const char* file) {
    return {.file = file, .at = {434, 223}, .anchor = kTopLeft, .z = 20};
}

// Spark and award are passed in because the two sides differ. The spark starts 106 to the right of
// a left-hand corner but 434 to the left of a right-hand one. The award lies 224 right of and 112
// below the spark on both sides.
constexpr SPickItem Button(SSpot corner, SSpot spark, SSpot award) {
    return {.at = corner,
            .box = {static_cast<float>(corner.x), static_cast<float>(corner.y), 104, 104},
            .valueAt = award,
            .revealAt = spark};
}

constexpr SPickItem kButtons[] = {
    Button({1, 201}, {107, 141}, {331, 253}),   Button({1, 383}, {107, 323}, {331, 435}),
    Button({1, 564}, {107, 504}, {331, 616}),   Button({917, 201}, {483, 141}, {707, 253}),
    Button({917, 383}, {483, 323}, {707, 435}), Button({917, 564}, {483, 504}, {707, 616}),
};

// The reveal is set never to leave by itself, so the electricity of paying buttons builds up over
// the picks until CutPower puts it away.
constexpr SPickInfo kPicks = {
    .rules = {.minPicks = 4,
              .maxPicks = 6,
              .picksFirst = false,
              .ending = eEnding::kUnlessAllPicked,
              .decoys = {.step = 25}},
    .items = kButtons,
    .body = {.file = "mz_bonus_button_up.png", .anchor = kTopLeft, .z = 100, .leaves = eLeaves::kWhenRevealed},
    .glow = {.file = "mz_bonus_button_glow.png", .anchor = kTopLeft, .z = 101, .staysUnderOutro = true},
    .reveal =
        {.file = "mz_bonus_electricity.plist", .anchor = kTopLeft, .scale = 1.75f, .z = 0, .leaves = eLeaves::kNever},
    .opening = {.kind = eReveal::kAtOnce, .collectSoundIfPaying = false},
    .values = {.decoyHidesItem = true},
    .marker = {.scale = 1.2f},
    .boardBeforeIntro = true,
};

constexpr SBonusSounds s_szMZ_BonusSounds = {
    .intro = "mz_bonus_intro.ogg",
    .loop = "mz_bonus_loop.ogg",
    .pick = "mz_bonus_pick.ogg",
    .collect = "mz_bonus_collect.ogg",
    .outro = "mz_bonus_outro.ogg",
};

} // namespace

constexpr SBonusInfo g_sMZ_Bonus = {
    .gameScene = kScene_MoldravinGame,
    .scene = CSlotMoldravinBonus::scene,
    .background = "mz_bonus_background.png",
    .sounds = s_szMZ_BonusSounds,
    .intro = {.kind = eIntro::kFade, .art = {"mz_bonus_intro.png"}, .enter = 1},
    .prompt = {"mz_bonus_pick.png", {512, 0}, kTopCentre},
    .outro = {.art = {"mz_bonus_outro.png", {0, 96}, kTopLeft}, .amountY = 432, .formulaY = 572, .seconds = 7},
    .picks = &kPicks,
};

void CSlotMoldravinBonus::BuildBoard() {
    CPickBonus::BuildBoard();
    // Faces are added in file order, so an index in m_faces is the same as a stage. All start
    // hidden, and none shows before the first paying pick.
    for (const char* file : s_szMZ_BonusFaces)
        m_faces.push_back(Keep(AddHiddenArt(Face(file))));
    m_faceAnim = Keep(AddHiddenArt(Face("mz_bonus_face_6.plist")));
    m_aliveText = AddHiddenArt({"mz_bonus_text_alive.png", {512, 0}, kTopCentre});
}

void CSlotMoldravinBonus::StartReveal(SBoardItem& item) {
    CPickBonus::StartReveal(item);
    // The first pick has order 0 and no earlier face to hide. The old face goes even when this
    // pick finds the marker, and then no new one takes its place.
    if (item.order > 0)
        m_faces[item.order - 1].Hide();
    if (FindsMarker(item)) {
        CutPower();
    } else {
        item.reveal.Loop();
        Charge(item.order);
    }
}

void CSlotMoldravinBonus::Charge(int stage) {
    m_faces[stage].Show();
    // With six faces, stages 0 to 4 return here, and stage 5 goes on to the moving face and the
    // text.
    if (stage + 1 < std::ssize(m_faces))
        return;
    m_faceAnim.Show();
    m_faceAnim.Loop();
    m_aliveText.Show();
}

void CSlotMoldravinBonus::CutPower() {
    for (SBoardItem& button : Items())
        button.reveal.PutAway();
}

float CSlotMoldravinBonus::CollectWait() const {
    // A hunt that does not end on the marker has brought the creature to life, so it waits 3
    // seconds to let that be seen.
    return Plan().EndsOnMarker() ? CPickBonus::CollectWait() : kAliveWait;
}

void CSlotMoldravinBonus::EndPicking() {
    // Only the moving face is put away. The sixth still face shown by Charge is left as it was.
    m_faceAnim.PutAway();
    CPickBonus::EndPicking();
}
