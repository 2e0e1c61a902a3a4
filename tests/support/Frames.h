// Runs the director's frames without drawing them, touches the stage and reads it.
#pragma once

#include "platform/engine/Node.h"

#include <functional>
#include <string>
#include <vector>

inline constexpr float kFrameSeconds = 1.0f / 60;

void RunFrames(int count);
// Answers the frames that it took, or -1 when the condition does not come to hold within the limit.
int RunUntil(const std::function<bool()>& condition, int limit = 1000);

// Shows the node in a scene of its own.
void PutOnStage(engine::Node* node);

// In window points, from the bottom left.
void Tap(engine::Vec2 point);

// The texts of the running scene's visible labels, in the order of drawing.
std::vector<std::string> ShownTexts();
