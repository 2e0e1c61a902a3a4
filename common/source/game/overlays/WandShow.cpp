/*
 * Plays a hand's animation once, reports the strike at a set frame and starts the stars there.
 * Start places the sheets for the wand, and Update is then to be called until it answers Over.
 * Before the strike Update watches the hand, afterwards the stars.
 */
#include "game/overlays/WandShow.h"

#include "framework/core/JovLib.h"
#include "framework/widgets/JovPlace.h"
#include "game/Layers.h"
#include "game/rules/Wands.h"
#include "shell/Sheets.h"
#include "state/Animation.h"

namespace {

struct SStaging {
    int handX, handY;
    int starsX, starsY;
    bool mirrored = false;
};

// Over the all-pays tab, the experience bar and the wand's status line.
constexpr std::array<SStaging, kNumWandTypes> kStagings = {{
    {.handX = 512, .handY = 88, .starsX = 359, .starsY = 48},
    {.handX = 784, .handY = -4, .starsX = 1024, .starsY = 1, .mirrored = true},
    {.handX = 159, .handY = 600, .starsX = 16, .starsY = 604},
}};

// The stars begin here while the hand is still moving, unless its sheet ends sooner.
constexpr int kStrikeFrame = 12;

// A missing sheet counts as finished.
bool HideIfFinished(CJovSpriteSheet* sheet) {
    // This lets a show without stars end on the first Update after the strike.
    if (sheet && !sheet->IsOnLastFrame())
        return false;
    StopAndHide(sheet);
    return true;
}

} // namespace

CWandShow::CWandShow(engine::Node& screen, bool withStars) {
    m_hand = AddHidden(&screen, CreateAnimation("ui_hand_wand.plist", true), {244, -4, kTopLeft, 2, kGameZ_WandHand});
    if (withStars)
        m_stars = AddHidden(&screen, CreateAnimation("ui_bonus_stars_gold.plist", true),
                            {0, 1, kTopLeft, 1, kGameZ_WandStars});
    m_complete = m_hand && (m_stars || !withStars);
}

CWandShow::~CWandShow() {
    Remove(m_hand, m_stars);
}

void CWandShow::Start(eBoosterType wand) {
    // Without stars, the hand stays where the constructor put it.
    if (m_complete && m_stars && IsWandType(wand)) {
        const SStaging& staging = kStagings[wand];
        SetPosition(m_hand, staging.handX, staging.handY);
        SetPosition(m_stars, staging.starsX, staging.starsY);
        m_hand->setScaleX(staging.mirrored ? -JovLib::g_fCommonScaleX : JovLib::g_fCommonScaleX);
        if (staging.mirrored)
            m_stars->setScaleX(-JovLib::g_fCommonScaleX);
    }
    ShowAndPlay(m_hand, kJovAnim_Once);
}

CWandShow::eMoment CWandShow::Update() {
    // Checked on each call, even after the strike, so that the hand disappears when its own
    // animation ends.
    const bool handFinished = HideIfFinished(m_hand);
    if (m_struck)
        return HideIfFinished(m_stars) ? eMoment::Over : eMoment::Playing;
    // The order matters: a missing hand counts as finished and is not asked for its frame.
    if (!handFinished && m_hand->GetCurrentFrame() < kStrikeFrame)
        return eMoment::Playing;

    m_struck = true;
    ShowAndPlay(m_stars, kJovAnim_Once);
    return eMoment::Strike;
}
