/*
 * Switches the wild reel between its still picture and its animations. The sheets sit in a fixed
 * order: the choice loop first, then an intro and a loop for each pick. A round goes from
 * OfferChoice through PlayIntro and PlayLoop, and Rest brings the still picture back.
 */
#include "game/slot/WildReel.h"

#include "game/MachineInfo.h"
#include "game/slot/SlotZOrder.h"
#include "shell/Sheets.h"
#include "state/Animation.h"
#include "state/AssetPaths.h"

#include <algorithm>

bool CWildReel::Build(engine::Node& screen, const SMachineInfo& machine) {
    const SWildReelInfo& reel = machine.wildReel;
    m_still =
        AddSprite(&screen, GameImage(machine.WildReelStillFile()), {.x = reel.x, .y = reel.y, .z = kZSlot_WildReel});
    if (!m_still)
        return false;

    const auto files = machine.WildReelSheetFiles();
    for (int slot = 0; slot < std::ssize(files); ++slot) {
        m_sheets[slot] = AddHidden(&screen, CreateAnimation(files[slot].c_str(), false),
                                   {.x = reel.x, .y = reel.y, .scale = 2, .z = kZSlot_WildReelSheets + slot});
        // The remaining slots stay null, which PlayOnly later reports as false.
        if (!m_sheets[slot])
            break;
    }
    return true;
}

bool CWildReel::OfferChoice() {
    SetVisible(m_still, false);
    return PlayOnly(m_sheets.front(), true);
}

bool CWildReel::PlayIntro(eWildPickChoice pick) {
    return PlayOnly(Intro(pick), false);
}

bool CWildReel::IsIntroOver(eWildPickChoice pick) const {
    // Reads the sheet without a null check, so ask only after PlayIntro has returned true.
    return Intro(pick)->IsOnLastFrame();
}

void CWildReel::PlayLoop(eWildPickChoice pick) {
    // A pick of 1 has its intro in slot 1 and its loop in slot 2; a pick of 2 uses slots 3 and 4.
    PlayOnly(m_sheets[2 * pick], true);
}

void CWildReel::Rest() {
    std::ranges::for_each(m_sheets, StopAndHide);
    SetVisible(m_still, true);
}

bool CWildReel::PlayOnly(CJovSpriteSheet* sheet, bool loop) {
    std::ranges::for_each(m_sheets, StopAndHide);
    ShowAndPlay(sheet, loop ? kJovAnim_Loop : kJovAnim_Once);
    return sheet != nullptr;
}
