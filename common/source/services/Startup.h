// Setting up the game state at launch, and letting go of it.
#pragma once

// Once, before any screen exists: analytics, folders, math models, the cloud client and the saved player.
void InitGlobals();
void UnloadGlobals();
