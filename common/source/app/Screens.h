// The one place that knows every screen.
#pragma once

// Fills SceneClassFactory's table.
void RegisterScreens();
