// Sprite animations by file name.
#pragma once

class CJovSpriteSheet;

// A ".plist" comes from the sheet folder and a picture from the image folder, of the app or of the running machine.
// Null for a video, and when the file cannot be loaded. The last argument has no effect.
CJovSpriteSheet* CreateAnimation(const char* name, bool fromApp, bool unused = false);
