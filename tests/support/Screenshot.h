// Real pixels for tests: a GL surface that needs no display.
#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Image.h"

// Draws the stage as it stands and reads it back. The surface is opened on first use, at the window's size.
engine::Image Screenshot();

// Destroys the surface with all its GL objects, as a phone may at any time.
void LoseGlContext();

// The colour at a window point, counted from the bottom left.
engine::Color PixelAt(const engine::Image& image, int x, int y);
