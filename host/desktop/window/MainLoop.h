// Runs the game in a window: frames at the director's pace, the mouse as a finger, and the life cycle.
#pragma once

#include "host/desktop/window/Window.h"
#include "platform/engine/Application.h"

#include <functional>

// Returns when the game has ended itself, or has been sent to the background, where it saves, by a closed window,
// SIGINT, SIGTERM or `isStuck`, which is asked after each frame.
void RunMainLoop(CWindow& window, engine::Application& application, const std::function<bool()>& isStuck);
