// How the game is set up on the desktop.
#pragma once

#include "host/desktop/game/CommandLine.h"

// Where the build put the art and sound.
std::string DefaultBakedFolder();

// The user's XDG data folder for the game; empty when the user has no home.
std::string DefaultDataFolder();

struct SGameOptions {
    std::string dataFolder;
    std::string bakedFolder = DefaultBakedFolder();
    std::string cloudUrl; // empty for the local cloud
    bool offline = false;
    bool opensAddresses = true;
    int width = 1024;
    int height = 768;

    // The command-line options that fill this record, which must outlive them.
    std::vector<SOption> Table();
};
