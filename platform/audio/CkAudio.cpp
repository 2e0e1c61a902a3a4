/*
 * Passes the kit's public functions on to the one Kit object, which does the work. Only the
 * default output is kept here; a new CkConfig starts from it, so it must be set before the config
 * is made.
 */
#include "platform/audio/CkAudio.h"

#include "platform/audio/Kit.h"

using audio::Kit;

namespace {
CkOutput s_defaultOutput = CkOutput::kDevice;
}

void CkSetDefaultOutput(CkOutput output) {
    s_defaultOutput = output;
}

CkOutput CkGetDefaultOutput() {
    return s_defaultOutput;
}

void CkInit(const CkConfig& config) {
    Kit::get().start(config.output);
}

void CkShutdown() {
    Kit::get().shutDown();
}

void CkUpdate(float seconds) {
    Kit::get().update(seconds);
}

void CkSuspend() {
    Kit::get().setSuspended(true);
}

void CkResume() {
    Kit::get().setSuspended(false);
}

void CkRender(std::span<int16_t> samples) {
    Kit::get().render(samples);
}

void CkSetCustomFileHandler(CkCustomFileHandler handler, void* userData) {
    Kit::get().setFileHandler(handler, userData);
}
