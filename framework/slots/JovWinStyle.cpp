/*
 * Maps a win style and an animation counter to a look: visibility, opacity or scale. The animated
 * styles other than the blink read tables through Cycle, which wraps the counter, so an effect
 * repeats for as long as the counter grows. Nothing is stored between calls.
 */
#include "framework/slots/JovWinStyle.h"

#include <cstddef>

namespace {

constexpr std::uint8_t kFlicker[] = {255, 255, 255, 255, 128, 128, 128, 128};
constexpr std::uint8_t kFade[] = {255, 242, 230, 217, 204, 191, 179, 166, 153, 166, 179, 191, 204, 217, 230, 242};
constexpr std::uint8_t kSlowFade[] = {255, 249, 242, 236, 230, 223, 217, 210, 204, 198, 191, 185, 179, 172, 166, 159,
                                      153, 159, 166, 172, 179, 185, 191, 198, 204, 210, 217, 223, 230, 236, 242, 249};
constexpr float kPulse[] = {1, 1.05f, 1.1f, 1.15f, 1.2f, 1.15f, 1.1f, 1.05f,
                            1, 0.95f, 0.9f, 0.85f, 0.8f, 0.85f, 0.9f, 0.95f};
// A negative factor mirrors the picture. The turn holds for three counts at each face, and count
// 14 starts again at 1.
constexpr float kTurn[] = {1, 1, 1, 0.6f, 0.2f, -0.2f, -0.6f, -1, -1, -1, -0.6f, -0.2f, 0.2f, 0.6f};
constexpr float kTwirlTurn[] = {1,  0.8f,  0.6f,  0.4f,  0.2f,  0, -0.2f, -0.4f, -0.6f, -0.8f,
                                -1, -0.8f, -0.6f, -0.4f, -0.2f, 0, 0.2f,  0.4f,  0.6f,  0.8f};
constexpr float kTwirlPulse[] = {1, 1.05f, 1.1f, 1.15f, 1.2f, 1.25f, 1.2f, 1.15f, 1.1f, 1.05f,
                                 1, 0.95f, 0.9f, 0.85f, 0.8f, 0.75f, 0.8f, 0.85f, 0.9f, 0.95f};
constexpr int kBlinkCounts = 5;

// The counter must not be negative, as the remainder is taken in unsigned arithmetic.
template <class T, std::size_t size>
T Cycle(const T (&values)[size], int counter) {
    return values[counter % size];
}

SJovWinLook Scaled(float x, float y) {
    return {.scale = SJovWinLook::SScale{x, y}};
}

} // namespace

SJovWinLook JovGetWinLook(eWinStyle style, int counter) {
    switch (style) {
    // Counts 0 to 4 show the picture, 5 to 9 hide it, and 10 shows it again.
    case kWinBlink: return {.visible = counter / kBlinkCounts % 2 == 0};
    case kWinFlicker: return {.opacity = Cycle(kFlicker, counter)};
    case kWinFade: return {.opacity = Cycle(kFade, counter)};
    case kWinSlowFade: return {.opacity = Cycle(kSlowFade, counter)};
    case kWinPulse:
    case kWinThrob: return Scaled(Cycle(kPulse, counter), Cycle(kPulse, counter));
    case kWinTurn: return Scaled(Cycle(kTurn, counter), 1);
    case kWinTumble: return Scaled(1, Cycle(kTurn, counter));
    case kWinTwirl:
        // Both tables have 20 entries and so stay in step. At count 5 the width is 0 * 1.25 = 0
        // and the height 1.25.
        return Scaled(Cycle(kTwirlTurn, counter) * Cycle(kTwirlPulse, counter), Cycle(kTwirlPulse, counter));
    case kWinFrames:
    case kWinStill: break;
    }
    return {};
}
