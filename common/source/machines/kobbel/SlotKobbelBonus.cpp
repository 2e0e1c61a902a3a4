/*
 * Shows one still background and fades back to the reels when a touch ends; init must enable
 * touches, or touchEnded would not be reached.
 */
#include "machines/kobbel/SlotKobbel.h"

#include "framework/widgets/JovPlace.h"
#include "shell/SceneFactory.h"
#include "shell/Transitions.h"
#include "state/AssetPaths.h"

namespace {

constexpr SDesignRect kWholeScreen = {0, 0, kDesignWidth, kDesignHeight};
constexpr float kReturnFade = 0.25f;

} // namespace

bool CSlotKobbelBonus::init() {
    AddSprite(this, GameImage("rq_bonus_background.jpg"), {.anchor = kTopLeft});
    enableTouches();
    return true;
}

void CSlotKobbelBonus::touchEnded(const engine::Touch& touch) {
    // A touch that ends outside the design area does nothing.
    if (kWholeScreen.Contains(touch.location))
        FadeToScene(SceneClassFactory(kScene_KobbelGame), kReturnFade);
}
