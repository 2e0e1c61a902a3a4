// Whether this build of the game is too old.
#pragma once

class CAppceleratorWrapper;

enum eUpdateNeed : int { kUpdate_None = 0, kUpdate_Required = 1, kUpdate_Available = 2 };

// By the update file that the client has read. An update counts only on a device that could run it.
eUpdateNeed GetUpdateNeed(const CAppceleratorWrapper& cloud);

// Unless this build is below the forced one: notes the time of the check, and saves a new data build's number.
void RecordUpdateCheck(const CAppceleratorWrapper& cloud);

// The simpler test, by the "latest=" and "forced=" lines of an update file that lies in the download folder.
eUpdateNeed CheckForUpdate();
