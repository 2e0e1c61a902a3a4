/*
 * Turns a phase into a picture in motion. DrawMoving lets each named motion change one SPose, then
 * draws the picture once in the pose that results. DrawPosed places it and hands it to
 * DrawBursting or DrawOpening if the pose calls for that. No state is kept between calls, so
 * frames can be drawn in any order.
 */
#include "tools/bake/paint/Motion.h"

#include "tools/bake/paint/Error.h"
#include "tools/bake/paint/House.h"
#include "tools/bake/paint/Noise.h"

#include <string>

namespace bake {
namespace {

// Starts at rest: factors at 1, everything else at 0. Motions add to shift and angle and multiply
// scale, width and alpha, so they combine; the fields on the last line are simply set.
struct SPose {
    SPoint shift; // in shares of the box
    double scale = 1, width = 1, angle = 0, alpha = 1;
    double flash = 0, shine = 0, twinkle = 0, open = 0, burst = 0;
};

// Goes 0, 1, 0, -1, 0 at the quarters of the phase, so a motion built on it swings to both sides
// of rest.
double Wave(double t) {
    return std::sin(2 * kPi * t);
}

// Rises from 0 to 1 at half the phase and falls back, without going negative.
double Swell(double t) {
    return 0.5 - 0.5 * std::cos(2 * kPi * t);
}

struct SMotion {
    std::string_view name;
    bool loop;
    void (*apply)(SPose& pose, double t, double amount);
};

constexpr SMotion kMotions[] = {
    {"bob", true, [](SPose& p, double t, double k) { p.shift.y -= 0.04 * k * Wave(t); }},
    {"pulse", true, [](SPose& p, double t, double k) { p.scale *= 1 + 0.1 * k * Swell(t); }},
    {"rock", true, [](SPose& p, double t, double k) { p.angle += 9 * k * Wave(t); }},
    {"shake", true, [](SPose& p, double t, double k) { p.angle += 8 * k * Wave(3 * t) * std::sin(kPi * t); }},
    {"bounce", true,
     [](SPose& p, double t, double k) {
         p.shift.y -= 0.08 * k * std::sin(kPi * t);
         // At an amount of 1 the width is 0.95 at a sixth and five sixths of the phase and 1.05 at
         // the top of the hop.
         p.width *= 1 - 0.05 * k * Wave(1.5 * t);
     }},
    {"spin", true, [](SPose& p, double t, double k) { p.angle += 360 * k * t; }},
    {"turn", true, [](SPose& p, double t, double) { p.width *= std::max(0.08, std::abs(std::cos(kPi * t))); }},
    {"flash", true, [](SPose& p, double t, double k) { p.flash = 0.45 * k * Swell(t); }},
    {"blink", true, [](SPose& p, double t, double k) { p.alpha *= 1 - 0.7 * k * Swell(t); }},
    {"shine", true, [](SPose& p, double, double k) { p.shine = 0.7 * k; }},
    {"twinkle", true, [](SPose& p, double t, double k) { p.twinkle = k * std::sin(kPi * t); }},
    {"grow", false,
     [](SPose& p, double t, double) { p.scale *= Smooth(-0.15, 0.7, t) + 0.08 * Swell(Smooth(0.4, 1, t)); }},
    {"shrink", false, [](SPose& p, double t, double) { p.scale *= 1 - t * t; }},
    {"appear", false, [](SPose& p, double t, double) { p.alpha *= Smooth(0, 1, t); }},
    {"vanish", false, [](SPose& p, double t, double) { p.alpha *= 1 - Smooth(0, 1, t); }},
    {"rise", false, [](SPose& p, double t, double k) { p.shift.y -= 0.5 * k * t; }},
    {"fall", false, [](SPose& p, double t, double k) { p.shift.y += 0.5 * k * t * t; }},
    {"open", false, [](SPose& p, double t, double k) { p.open = k * Smooth(0, 1, t); }},
    {"burst", false, [](SPose& p, double t, double) { p.burst = t; }},
};

// Visits the motions in the order they are named. Words are parted by exactly one space, since a
// second one would yield an empty name and throw; an empty list visits nothing.
template <class F>
void ForEachMotion(std::string_view names, F visit) {
    while (!names.empty()) {
        const std::string_view name = names.substr(0, names.find(' '));
        const auto* motion = std::ranges::find(kMotions, name, &SMotion::name);
        if (motion == std::end(kMotions))
            throw CBakeError("no motion is called \"" + std::string(name) + "\"");
        visit(*motion);
        // The last word has no space after it, hence the limit.
        names.remove_prefix(std::min(names.size(), name.size() + 1));
    }
}

// The top two fifths tip back like a lid, and light spills out.
void DrawOpening(CCanvas& canvas, const CCanvas& picture, SRect box, const SPose& pose) {
    const SPoint hinge = box.At(0.1, 0.42);
    const SRect all = canvas.Box();
    // Drawn first, so that it shows only behind the picture and through the gap under the lid.
    DrawGlow(canvas, Around(box.At(0.5, 0.4), box.Shorter() * 0.8 * pose.open), kGold.Lighter(0.5));
    for (const bool lid : {false, true}) {
        const auto scope = canvas.Scope();
        if (lid)
            canvas.Rotate(-28 * pose.open, hinge);
        // Set after the rotation, so the cut turns with the lid. The body keeps what lies below
        // the hinge, the lid what lies above it.
        canvas.Clip(Rectangle({0, lid ? 0 : hinge.y, all.w, lid ? hinge.y : all.h}));
        canvas.Draw(picture, {}, pose.alpha);
    }
}

// Cuts the picture into nine wedges of 40 degrees that fly outwards, shrink to 0.4 and fade from a
// phase of 0.4 on. The square roots make the glow and sparkles start fast: at a quarter of the
// phase they are already halfway out.
void DrawBursting(CCanvas& canvas, const CCanvas& picture, SRect box, const SPose& pose) {
    constexpr int kShards = 9;
    const double t = pose.burst, reach = box.Shorter() / 2, flare = std::sin(kPi * t);
    DrawGlow(canvas, Around(box.Centre(), reach * 2 * std::sqrt(t)), kGold.Lighter(0.6).Alpha(flare));
    for (int i = 0; i < kShards; ++i) {
        const double angle = 360.0 * i / kShards, half = 180.0 / kShards;
        const SPoint flight = Polar(angle, reach * 0.55 * t);
        const auto scope = canvas.Scope();
        // Placed between two shards, and before the canvas is moved, so the sparkle does not
        // travel or shrink with the shard.
        DrawSparkle(canvas, box.Centre() + Polar(angle + half, reach * 0.85 * std::sqrt(t)), reach * 0.16 * flare,
                    kGold);
        canvas.Translate(flight.x, flight.y);
        canvas.Scale(1 - 0.6 * t, 1 - 0.6 * t, box.Centre());
        // The clip follows the transform and so moves with its shard. Its radius exceeds the
        // distance to the corners of the box, so they are not cut off.
        canvas.Clip(Wedge(box.Centre(), box.w + box.h, angle - half, angle + half));
        canvas.Draw(picture, {}, pose.alpha * (1 - Smooth(0.4, 1, t)));
    }
}

void DrawPosed(CCanvas& canvas, const CCanvas& picture, SRect box, const SPose& pose) {
    const auto scope = canvas.Scope();
    // The shift comes before the turn and the scaling, so it runs along the axes of the box
    // whatever the angle or size.
    canvas.Translate(pose.shift.x * box.w, pose.shift.y * box.h);
    canvas.Rotate(pose.angle, box.Centre());
    canvas.Scale(pose.scale * pose.width, pose.scale, box.Centre());
    if (pose.burst > 0)
        DrawBursting(canvas, picture, box, pose);
    else if (pose.open > 0)
        DrawOpening(canvas, picture, box, pose);
    else
        canvas.Draw(picture, {}, pose.alpha);
}

} // namespace

void DrawMoving(CCanvas& canvas, const CCanvas& picture, SRect box, std::string_view motions, double phase,
                double amount) {
    SPose pose;
    // An unknown name throws here, before anything has been drawn.
    ForEachMotion(motions, [&](const SMotion& motion) { motion.apply(pose, phase, amount); });
    if (pose.flash > 0 || pose.shine > 0) {
        // Light goes on a copy, since the picture belongs to the caller. Being painted before the
        // pose is applied, the gleam moves and turns with the subject.
        CCanvas lit = picture.Copy();
        lit.Tint(kWhite.Alpha(pose.flash));
        DrawShine(lit, box, phase, pose.shine);
        DrawPosed(canvas, lit, box, pose);
    } else {
        DrawPosed(canvas, picture, box, pose);
    }
    // Sparkles stay fixed to the box, not to the moving picture. The seed comes from the words, so
    // every frame scatters them alike. At an amount of 1 they reach full strength at a sixth of
    // the phase and begin to fade at five sixths.
    if (pose.twinkle > 0)
        DrawSparkles(canvas, box, 7, box.Shorter() * 0.13, kGold.Lighter(0.5).Alpha(std::min(1.0, pose.twinkle * 2)),
                     Hash(motions), phase * 2);
}

// One motion that runs one way makes the whole list one way. An empty list counts as a loop, and
// an unknown name throws.
bool IsLoop(std::string_view motions) {
    bool loop = true;
    ForEachMotion(motions, [&](const SMotion& motion) { loop = loop && motion.loop; });
    return loop;
}

} // namespace bake
