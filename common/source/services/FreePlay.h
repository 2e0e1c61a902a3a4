// The period of free play that the status file can grant.
#pragma once

// Starts the granted period when none runs, else counts g_dwFreePlayTimeRemaining down.
void UpdateFreePlayTimer();
