// Brings the player's sound options to the mixers.
#pragma once

// Music and effects both follow g_nVolumeSfx, unless g_bMute or the caller silences them.
void ApplyVolumeOptions(bool silence = false);
