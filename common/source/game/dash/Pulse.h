// The quick swell with which a part of the dash answers a new value.
#pragma once

#include "framework/widgets/JovPlace.h"

// Scales the node to `peak` and then to `rest`, both times the common scale.
inline engine::Action* RunPulse(engine::Node& node, float peak, float rest) {
    using namespace engine::act;
    constexpr float kHalfSeconds = 0.125f;
    const engine::Vec2 large = FittedScale(peak, kFit_Common);
    const engine::Vec2 small = FittedScale(rest, kFit_Common);
    return node.runAction(sequence({scaleTo(kHalfSeconds, large.x, large.y), scaleTo(kHalfSeconds, small.x, small.y)}));
}
