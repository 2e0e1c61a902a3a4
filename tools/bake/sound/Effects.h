// The cues that stand for things: buttons, coins, cards, balls, wheels and arrows.
#pragma once

#include "tools/bake/sound/Band.h"

namespace bake::sound {

void Click(SBand& band);
void Tick(SBand& band);
void Confirm(SBand& band);
void Refuse(SBand& band);
void PopUp(SBand& band);
void PopDown(SBand& band);
void Thud(SBand& band);
void Lever(SBand& band);

void Coin(SBand& band);
void CoinBurst(SBand& band);
void CoinShower(SBand& band);

void Whoosh(SBand& band);
void Fall(SBand& band);
void Arrow(SBand& band);
void Bullseye(SBand& band);
void Card(SBand& band);
void Shuffle(SBand& band);
void Ball(SBand& band);
void Tumble(SBand& band);

void WheelSpin(SBand& band);
void WheelSlowing(SBand& band);
void WheelCrawling(SBand& band);

} // namespace bake::sound
