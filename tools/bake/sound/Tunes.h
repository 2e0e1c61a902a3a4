// The musical cues: spins, jingles, fanfares and loops, all in the band's key.
#pragma once

#include "tools/bake/sound/Band.h"

namespace bake::sound {

void SpinTune(SBand& band);
void FreeSpinTune(SBand& band);

void SmallWin(SBand& band);
void SymbolJingle(SBand& band);
void WildJingle(SBand& band);
void BigWin(SBand& band);
void Fanfare(SBand& band);
void Cheer(SBand& band);
void Intro(SBand& band);
void Anticipation(SBand& band);

void Prompt(SBand& band);
void Ding(SBand& band);
void Reveal(SBand& band);
void Collect(SBand& band);
void Lose(SBand& band);
void Sparkle(SBand& band);
void Stab(SBand& band);

void CountUp(SBand& band);
void Chase(SBand& band);
void ChaseSlowing(SBand& band);
void Music(SBand& band);
void LoungeMusic(SBand& band);
void Celebration(SBand& band);

} // namespace bake::sound
