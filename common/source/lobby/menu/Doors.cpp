/*
 * Shows the lobbies as a turning row of door pictures, three in view at a time, and tells which of
 * the three places a point falls on. A place is not a lobby: the hit boxes stay put while the
 * pictures turn, so the lobby in the middle has to be asked of the carousel.
 */
#include "lobby/menu/Doors.h"

#include "framework/widgets/JovPlace.h"
#include "state/AssetPaths.h"
#include "state/Catalogue.h"

namespace {

// The carousel's image number is used as the lobby number, so the order must match.
constexpr const char* kDoorArt[kNumLobbies] = {
    "main_lobby/ui_casino_door_slots.png",
    "main_lobby/ui_casino_door_skill.png",
    "main_lobby/ui_casino_door_poker.png",
    "main_lobby/ui_casino_door_keno.png",
};

// The hit boxes, by eDoor.
constexpr int kVisibleDoors = 3;
// The boxes span 4 to 252, 264 to 760 and 772 to 1020. They do not overlap, and a touch in a gap
// between them selects no door.
constexpr float g_LobbyPosX[kVisibleDoors] = {4, 264, 772};
constexpr float g_LobbyPosY[kVisibleDoors] = {258, 132, 258};
constexpr float g_LobbyWidth[kVisibleDoors] = {248, 496, 248};
constexpr float g_LobbyHeight[kVisibleDoors] = {252, 504, 252};

constexpr float kTurnSeconds = 0.8f;
constexpr int kDoorsZ = 10;

} // namespace

eDoor GetLobbySelected(engine::Vec2 point) {
    for (const eDoor door : {kDoor_Left, kDoor_Centre, kDoor_Right}) {
        const SDesignRect box{g_LobbyPosX[door], g_LobbyPosY[door], g_LobbyWidth[door], g_LobbyHeight[door]};
        if (box.Contains(point))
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
