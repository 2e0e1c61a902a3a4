// JNI binds a native to a bare function pointer, so each of the library's natives is given a small function of its own
// that converts the arguments and passes them on.
#pragma once

#include "platform/hostcall/HostCall.h"

// The function to hand to RegisterNatives; null for a signature that has none, or when all are in use.
void* TrampolineFor(const hostcall::Native& native);
