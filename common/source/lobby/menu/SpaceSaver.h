// Keeps the downloaded machines from filling the device.
#pragma once

#include <cstdint>

struct sGameInfo;

// Whether the machine's files are where it would load them from.
bool IsOnDevice(const sGameInfo& game);

// After a download.
void MarkInstalled(sGameInfo& game);
void RemoveOtherResolution(const sGameInfo& game);

// Marks all but the downloads played most lately for removal, and sets g_bNeedCleanUp when any is so marked.
void ChooseMachinesToRemove(std::uint64_t now);

// Removes a machine that is marked, and answers whether it was. Any other only loses the pictures it cannot use.
bool CleanUpMachine(sGameInfo& game);
