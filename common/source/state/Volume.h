// Brings the player's sound options to the mixers.
#pragma once

// Music and effects both follow g_nVolumeSfx, unless g_bMute silences them.
void ApplyVolumeOptions();
