// The audio kit's life cycle. Everything in the kit is called from the main loop.
#pragma once

#include <cstdint>
#include <span>

enum class CkOutput {
    kDevice,   // the sound card; without one the kit falls back to kSilent
    kSilent,   // nothing is decoded, yet sounds play for their length by the time given to CkUpdate
    kLoopback, // the mix is pulled with CkRender
};

// Frames a second of the loopback mix, which is 16-bit stereo.
constexpr int kCkLoopbackRate = 44100;

// A host chooses the output before the game starts the kit.
void CkSetDefaultOutput(CkOutput output);
CkOutput CkGetDefaultOutput();

struct CkConfig {
    CkOutput output = CkGetDefaultOutput();
};

void CkInit(const CkConfig& config);
void CkShutdown();

// Feeds the playing sounds. Call it once a frame, with the frame's time.
void CkUpdate(float seconds);

// Holds every sound where it is, and lets it go on.
void CkSuspend();
void CkResume();

// Mixes the next samples, left and right in turn. Silence unless the output is kLoopback.
void CkRender(std::span<int16_t> samples);
