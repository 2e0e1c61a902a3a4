/*
 * Turns a machine's description into the page list of the help scene, and sets the machine's game
 * as the scene to return to.
 */
#include "poker/PokerHelp.h"

CPokerHelp::CPokerHelp(const SPokerInfo& machine) {
    m_eReturnScene = machine.gameScene;

    std::array<std::string, kMaxPages> files;
    std::array<SHelpScreenInfo, kMaxPages> pages;
    // The arrays hold kMaxPages entries, so helpPages must not exceed that.
    for (int page = 0; page < machine.helpPages; ++page) {
        files[page] = machine.HelpFile(page + 1);
        pages[page].file = files[page].c_str();
    }
    SetFileList(machine.helpPages, pages.data());
}
