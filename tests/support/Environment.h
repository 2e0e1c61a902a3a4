// Settings that make a test longer or another one.
#pragma once

#include "host/desktop/game/CommandLine.h"

#include <cstdlib>

inline unsigned FromEnvironment(const char* name, unsigned fallback) {
    const char* text = std::getenv(name);
    return ParseNumber<unsigned>(text ? text : "").value_or(fallback);
}
