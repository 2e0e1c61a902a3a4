#include "lobby/menu/Doors.h"

#include "framework/widgets/JovPlace.h"
#include "state/AssetPaths.h"
#include "state/Catalogue.h"

namespace {

constexpr const char* kDoorArt[kNumLobbies] = {
    "main_lobby/ui_casino_door_slots.png",
    "main_lobby/ui_casino_door_skill.png",
    "main_lobby/ui_casino_door_poker.png",
    "main_lobby/ui_casino_door_keno.png",
};

constexpr SDesignRect kDoorBoxes[] = {{4, 258, 248, 252}, {264, 132, 496, 504}, {772, 258, 248, 252}};
constexpr int kVisibleDoors = std::size(kDoorBoxes);
constexpr float kTurnSeconds = 0.8f;
constexpr int kDoorsZ = 10;

} // namespace

eDoor GetLobbySelected(engine::Vec2 point) {
    for (const eDoor door : {kDoor_Left, kDoor_Centre, kDoor_Right}) {
        if (kDoorBoxes[door].Contains(point))
            return door;
    }
    return kDoor_None;
}

void CDoors::Create(engine::Node& screen) {
    m_carousel =
        AddNode(&screen, CJovCarousel::createWithFiles(kNumLobbies, kDoorArt, g_szAppImageResDir, kVisibleDoors),
                {.x = kDesignCentreX, .y = kDesignCentreY, .z = kDoorsZ});
    m_carousel->SetCurrentImage(kLobby_Slots);
    m_carousel->SetMoveTime(kTurnSeconds);
}

void CDoors::Destroy() {
    Remove(m_carousel);
}
