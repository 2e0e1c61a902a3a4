// The whole game state and the small rules over it. It is read and written on the main thread only.
//
// Amounts are hundredths of a credit, experience is hundredths of a point, times are seconds of GetTimeInSeconds and
// days are numbers of GetCurrentDay. UserDataTags.cpp says which globals are saved.
#pragma once

#include "state/AppState.h"
#include "state/AssetPaths.h"
#include "state/Catalogue.h"
#include "state/CommonSounds.h"
#include "state/Credits.h"
#include "state/GameScene.h"
#include "state/OfferState.h"
#include "state/PlayState.h"
#include "state/PlayerState.h"
#include "state/Progression.h"
