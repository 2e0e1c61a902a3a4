/*
 * Bakes one sound: it fills a band from the recipe and the cue, lets the cue play onto the band's
 * track, then masters and encodes that track.
 */
#include "tools/bake/sound/Sound.h"

#include "tools/bake/paint/Error.h"
#include "tools/bake/sound/Cues.h"
#include "tools/bake/sound/OggFile.h"

namespace bake {

std::vector<unsigned char> BakeSound(const SSoundRecipe& recipe) {
    using namespace sound;
    constexpr double kShortest = 0.1;
    if (recipe.seconds != 0 && recipe.seconds < kShortest)
        throw CBakeError("a sound lasts at least a tenth of a second");

    // Without a slash, rfind gives npos and adding 1 wraps to 0, which keeps the whole name.
    // Folders don't affect the seed.
    const std::string_view fileName = std::string_view(recipe.name).substr(recipe.name.rfind('/') + 1);
    const SCue& cue = FindCue(recipe.kind.empty() ? KindFromName(fileName) : recipe.kind);
    SBand band{.scale = CScale(recipe.key),
               .lead = FindInstrument(recipe.instrument),
               .random = CRandom(Hash(fileName)),
               .seconds = recipe.seconds > 0 ? recipe.seconds : cue.seconds,
               .tempo = recipe.tempo > 0 ? recipe.tempo : cue.tempo};
    cue.play(band);

    CTrack& track = band.track;
    // The room comes first so that Loop can fold its tail; loudness is measured last, on the final
    // samples.
    track.AddRoom(cue.room);
    if (cue.loops)
        track.Loop(band.seconds);
    else
        track.End(band.seconds);
    track.SetLoudness(cue.loudness + recipe.gain);
    return EncodeOgg(track.GetSamples());
}

} // namespace bake
