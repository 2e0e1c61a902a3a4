// Where the machines of a lobby stand: six to a page, addressed by their display index.
#pragma once

#include "framework/widgets/JovPlace.h"
#include "state/Catalogue.h"

#include <array>

inline constexpr int kMachinesPerPage = 6;
inline constexpr int kMachinesPerRow = 3;
inline constexpr int kMachineWidth = 260;
inline constexpr int kMachineHeight = 288;

// The top left corners of each slot's frame and logo.
inline constexpr std::array<int, kMachinesPerPage> g_MachinesPosX = {113, 384, 655, 113, 384, 655};
inline constexpr std::array<int, kMachinesPerPage> g_MachinesPosY = {90, 90, 90, 390, 390, 390};
inline constexpr std::array<int, kMachinesPerPage> g_MachineLogosPosX = g_MachinesPosX;
inline constexpr std::array<int, kMachinesPerPage> g_MachineLogosPosY = g_MachinesPosY;

// The tables that the pages, the overlays and the hit tests read. Every screen size uses the same.
inline constexpr auto nMachinesPosX = g_MachinesPosX;
inline constexpr auto nMachinesPosY = g_MachinesPosY;
inline constexpr auto nMachineLogosPosX = g_MachineLogosPosX;
inline constexpr auto nMachineLogosPosY = g_MachineLogosPosY;

// For a picture that lies over a machine, this far from the top left corner of its frame.
constexpr SPlace OverMachine(int index, int z, int right = 0, int down = 0) {
    const int slot = index % kMachinesPerPage;
    return {.x = nMachinesPosX[slot] + right, .y = nMachinesPosY[slot] + down, .anchor = kTopLeft, .z = z};
}

// The row at a display index of the current lobby, or null.
inline sGameInfo* GetMachine(int index) {
    return index >= 0 && index < GetMaxGameEntries() ? GetGameInfo() + g_nGameOrder[index] : nullptr;
}

inline bool IsPlayable(const sGameInfo& game) {
    return !game.locked || game.preview;
}

// The display index of the current lobby's machine with this code, or kNoGame.
inline int GetMachineByGameDir(std::string_view code) {
    for (int index = 0; index < GetMaxGameEntries(); ++index) {
        if (GetMachine(index)->code == code)
            return index;
    }
    return kNoGame;
}
