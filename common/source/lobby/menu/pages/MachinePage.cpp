/*
 * Builds one page of machines as a node tree and later finds its parts again by tag. CreateOnePage
 * walks the display indices of the page, and AddMachine gives each machine a frame, logo, marquee,
 * status marks and, if needed, a lock. UpdateMachineMarks then chooses which of them show from the
 * machine's sGameInfo, and can be called again whenever those flags change.
 */
#include "lobby/menu/pages/MachinePage.h"

#include "framework/core/JovString.h"
#include "framework/widgets/JovSpriteSheet.h"
#include "lobby/menu/pages/MachineSlots.h"
#include "state/Animation.h"
#include "state/AssetPaths.h"

namespace {

// A child's tag is one of these plus its machine's display index.
enum eTag : int { kFrameTag = 0, kMarqueeTag = 2000, kLockTag = 3000, kDownloadTag = 4000, kInstalledTag = 5000 };
enum eDepth : int { kFrameZ = 0, kLogoZ = 1, kLockZ = 2, kMarqueeZ = 3, kMarkZ = 10 };

constexpr int kMarqueeFps = 7;

// Each of these answers false at the first picture that cannot be loaded.
bool AddTagged(engine::Node& page, engine::Node* node, SPlace place, int z, int tag) {
    // Takes the null of a failed load, so callers can pass a new node straight in.
    if (!node)
        return false;
    // The caller's depth is overwritten, which lets one place serve the frame, the lock and the
    // marks alike.
    place.z = z;
    AddNode(&page, node, place)->setTag(tag);
    return true;
}

bool AddPicture(engine::Node& page, const char* art, const SPlace& place, int z, int tag) {
    return AddTagged(page, CJovSprite::create(AppImage(art)), place, z, tag);
}

bool AddFrame(engine::Node& page, int index, const SPlace& place) {
    return AddPicture(page, "ui_machine.png", place, kFrameZ, kFrameTag + index);
}

bool AddLogo(engine::Node& page, const char* code, int x, int y) {
    return AddSprite(&page, AppImage(JovFormat("logos/machine_logo_%s.png", code)), {x, y, kTopLeft, 1, kLogoZ});
}

bool AddLockImage(engine::Node& page, int index, const SPlace& place) {
    return AddPicture(page, "ui_machine_locked.png", place, kLockZ, kLockTag + index);
}

bool AddMarquee(engine::Node& page, int index) {
    CJovSpriteSheet* marquee = CreateAnimation("ui_machine_marquee.plist", true);
    SPlace place = OverMachine(index, kMarqueeZ, 40, 146);
    place.scale = 2;
    // AddTagged fails on a null marquee, and && then keeps play from being called on it.
    return AddTagged(page, marquee, place, kMarqueeZ, kMarqueeTag + index) &&
           marquee->play(kJovAnim_Loop, kMarqueeFps, kJovAnimForever);
}

bool AddMachine(engine::Node& page, int index, const sGameInfo& game) {
    const int slot = index % kMachinesPerPage;
    const SPlace place = OverMachine(index, kFrameZ);
    const bool complete = AddFrame(page, index, place) &&
                          AddLogo(page, game.code, nMachineLogosPosX[slot], nMachineLogosPosY[slot]) &&
                          AddMarquee(page, index) && (!game.lockShown || AddLockImage(page, index, place)) &&
                          AddPicture(page, "ui_menu_download_status_1.png", place, kMarkZ, kDownloadTag + index) &&
                          AddPicture(page, "ui_menu_download_status_2.png", place, kMarkZ, kInstalledTag + index);
    // Runs even after a failed load, so that the pieces that were added do not all show at once.
    // Both status marks are added and one at most stays visible.
    UpdateMachineMarks(page, index);
    return complete;
}

bool AddComingSoon(engine::Node& page, int index) {
    SPlace place = OverMachine(index, kFrameZ);
    if (index % kMachinesPerPage == 0) { // alone on its page, it stands in the middle
        place.x = nMachinesPosX[1];
        // Halfway between the heights of slots 1 and 4.
        place.y = (nMachinesPosY[1] + nMachinesPosY[4]) / 2;
    }
    return AddFrame(page, index, place) && AddLogo(page, "comingsoon", place.x, place.y) &&
           AddLockImage(page, index, place);
}

} // namespace

engine::Node* CreateOnePage(int page) {
    // A page equal to GetMaxMenuPages() is still valid; the limit is the last page, not the number
    // of pages.
    if (page < 0 || page > GetMaxMenuPages())
        return nullptr;

    engine::Node* node = engine::Node::create();
    node->setAnchor(kTopCentre);
    for (int index = page * kMachinesPerPage; index < (page + 1) * kMachinesPerPage; ++index) {
        const sGameInfo* game = GetMachine(index);
        if (!game)
            AddComingSoon(*node, index);
        // The first index without a machine gets the "coming soon" frame and ends the page. A
        // picture that fails to load ends it too, and the caller receives the page as far as it
        // was built.
        if (!game || !AddMachine(*node, index, *game))
            break;
    }
    return node;
}

engine::Node* FindMachineFrame(const engine::Node& page, int index) {
    // Machine 7 has its frame at tag 7, its marquee at 2007 and its lock at 3007. The ranges stay
    // apart as long as indices are below 1000.
    return page.childByTag(kFrameTag + index);
}

engine::Node* FindMachineLock(const engine::Node& page, int index) {
    return page.childByTag(kLockTag + index);
}

void UpdateMachineMarks(const engine::Node& page, int index) {
    const sGameInfo* game = GetMachine(index);
    if (!game)
        return;
    // A machine that was built with lockShown false has no lock child to find. In a preview the
    // lock is hidden, but the marquee stays off as long as lockShown is set.
    SetVisible(FindMachineLock(page, index), game->lockShown && !game->preview);
    SetVisible(page.childByTag(kMarqueeTag + index), !game->lockShown);
    // The marks follow locked, not lockShown, so a machine that is unlocked while its lock still
    // shows already has its mark.
    SetVisible(page.childByTag(kDownloadTag + index), !game->locked && !game->installed);
    SetVisible(page.childByTag(kInstalledTag + index), !game->locked && game->installed);
}
