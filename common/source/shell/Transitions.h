// Replaces the running screen. A null scene replaces nothing.
#pragma once

#include "platform/engine/Transition.h"

namespace engine {
class Scene;
}

// Those of the last DoTransition, so that a screen can go back the way it came.
inline int g_nLastTransitionType = 0;
inline float g_fLastTransitionDuration = 0;

// A kind that is no engine::Transition is remembered, but replaces nothing.
void DoTransition(engine::Scene* scene, int kind, float duration);
void DoTransition(engine::Scene* scene, engine::Transition kind, float duration);
void DoRandomTransition(engine::Scene* scene, float duration, bool avoidSideways);
void DoReverseTransition(engine::Scene* scene);

// These two are not remembered as the last transition. They answer whether the change will take place.
bool ReplaceScene(engine::Scene* scene);
bool FadeToScene(engine::Scene* scene, float duration);
