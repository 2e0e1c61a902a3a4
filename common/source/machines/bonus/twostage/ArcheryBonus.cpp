/*
 * Dresses a two-stage game as archery: six targets first, then three with flaming arrows.
 * BuildItems sets up a stage by pairing each target with a hidden arrow, whose side is drawn at
 * random. A reveal moves that arrow to its place plus a drawn miss, and its end swaps the target
 * for the value. When the first stage leads on, the last reveal also sends up the bullseye. An
 * item's index serves for both kPlaces and m_targets, so these must keep the same order.
 */
#include "machines/bonus/twostage/ArcheryBonus.h"

#include "framework/core/JovDebug.h"

namespace {

// The arrows' places are the top left corners of their sheets.
struct STargetPlace {
    // The touch area, whose corner also places the target's picture.
    SDesignRect box;
    float scale;
    int leftArrowX;
    int rightArrowX;
    int arrowY;
};

constexpr STargetPlace kPlaces[] = {
    {.box = {424, 310, 173, 180}, .scale = 0.72f, .leftArrowX = -123, .rightArrowX = 409, .arrowY = 279},
    {.box = {226, 358, 173, 180}, .scale = 0.85f, .leftArrowX = -420, .rightArrowX = 208, .arrowY = 321},
    {.box = {591, 358, 173, 180}, .scale = 0.85f, .leftArrowX = -53, .rightArrowX = 575, .arrowY = 321},
    {.box = {31, 464, 203, 212}, .scale = 1, .leftArrowX = -728, .rightArrowX = 11, .arrowY = 420},
    {.box = {390, 464, 203, 212}, .scale = 1, .leftArrowX = -369, .rightArrowX = 369, .arrowY = 420},
    {.box = {750, 464, 239, 249}, .scale = 1, .leftArrowX = -9, .rightArrowX = 729, .arrowY = 420},
};
// The second stage takes the first three entries of kPlaces, so their order matters.
constexpr size_t kFinalTargets = 3;
constexpr STwoStageRules kRules = {.minPicks = 2, .items = std::ssize(kPlaces)};

constexpr int kZTargets = 300;
constexpr float kArrowScale = 2;
constexpr SSpot kBannerAt = {512, 687};
constexpr int kBullseyeRise = 250;
constexpr float kBullseyeRiseTime = 1.4f;
constexpr float kBullseyeFadeTime = 0.4f;
constexpr float kPromptWait = 0.6f;
constexpr float kCollectWait = 2;

} // namespace

CArcheryBonus::CArcheryBonus(const SBonusInfo& info, const SArcheryInfo& archery)
    : CTwoStageBonus(info, kRules, kPromptWait), m_archery(archery) {}

void CArcheryBonus::BuildCaptions() {
    // The second stage only changes the prompt. Returning here keeps the banner and the bullseye
    // from being added again.
    if (IsSecondStage()) {
        Prompt().Remove();
        Prompt() = AddArt({m_archery.finalPrompt, Info().prompt.at});
        return;
    }
    Prompt().Show();
    m_banner = AddArt({m_archery.banner, kBannerAt, kTopCentre});
    m_bullseye = AddHiddenArt({.file = m_archery.bullseye, .anchor = kTopCentre});
}

void CArcheryBonus::BuildItems() {
    BuildCaptions();
    const SArrowSheets& arrows = IsSecondStage() ? m_archery.flamingArrows : m_archery.arrows;
    // Without this, the indices of the second stage would find the targets of the first.
    m_targets.clear();
    for (const STargetPlace& place : std::span(kPlaces).first(IsSecondStage() ? kFinalTargets : std::size(kPlaces))) {
        const SSpot corner = {static_cast<int>(place.box.x), static_cast<int>(place.box.y)};
        // One draw settles both the arrow's sheet and its x, which have to agree.
        const bool fromLeft = DrawBelow(2) == 0;
        m_targets.push_back({.picture = AddArt({m_archery.target, corner, kTopLeft, place.scale, kZTargets}),
                             .arrowAt = {fromLeft ? place.leftArrowX : place.rightArrowX, place.arrowY}});
        AddItem(place.box, place.scale,
                AddHiddenArt({.file = fromLeft ? arrows.fromLeft : arrows.fromRight,
                              .anchor = kTopLeft,
                              .scale = kArrowScale * place.scale,
                              .z = kZItems}));
    }
}

SSpot CArcheryBonus::DrawArrowOffset(const SStageItem& item) const {
    const bool sideways = DrawBelow(2) == 1;
    const int sign = DrawBelow(2) != 0 ? 1 : -1;
    // The distance is scaled with the target, so a miss looks alike on near and far ones: 40 at a
    // scale of 0.72 becomes 28, the fraction being dropped. The shift is along one axis only.
    const int distance = ArrowDistance(StagePlan(), item.order, LeadsOn());
    const int offset = sign * static_cast<int>(distance * kPlaces[item.index].scale);
    return sideways ? SSpot{offset, 0} : SSpot{0, offset};
}

void CArcheryBonus::StartReveal(SStageItem& item) {
    const SSpot offset = DrawArrowOffset(item);
    JovDebugLogInfo("nOffsetX, nOffsetY = %3d,%3d\n", offset.x, offset.y);
    // Counted from the fixed arrowAt, not from where the actor stands.
    item.actor.MoveTo(m_targets[item.index].arrowAt + offset);

    if (IsSecondStage())
        PlaySound(m_archery.flamingSound);
    else
        PlaySound(LeadsOn() && !PicksRemain() ? m_archery.bullseyeSound : Info().sounds.pick);
}

void CArcheryBonus::FinishReveal(SStageItem& item) {
    m_targets[item.index].picture.Hide();
    ShowValue(item);
    // Waits for all reveals, so the bullseye rises from the target whose reveal ends last.
    if (LeadsOn() && AllRevealed())
        RaiseBullseye(item);
}

void CArcheryBonus::RaiseBullseye(const SStageItem& item) {
    // Starts three quarters down the box: for y 464 and height 212 that is 623, and the rise of
    // 250 ends at 373.
    const SSpot start = {CentreOf(item.box).x, static_cast<int>(item.box.y + item.box.height * 3 / 4)};
    m_bullseye.SetScale(kPlaces[item.index].scale);
    m_bullseye.ShowAt(start);
    m_bullseye.Run(
        engine::act::sequence({engine::act::moveTo(kBullseyeRiseTime, ToScreen(start + SSpot{0, -kBullseyeRise})),
                               engine::act::fadeOut(kBullseyeFadeTime)}));
}

// Ends like a finished pick, but moves no arrow and can't raise the bullseye.
void CArcheryBonus::ShowDecoy(SStageItem& item) {
    m_targets[item.index].picture.Hide();
    ShowValue(item);
}

bool CArcheryBonus::IsFarewellOver() {
    // Only asks whether the time is up; the wait has to be running already.
    return Waited(kCollectWait);
}
