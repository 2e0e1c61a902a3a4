// Dorrimaw: keno under the sea.
#pragma once

#include "game/help/SceneHelp.h"
#include "keno/KenoBase.h"
#include "shell/BlankScreen.h"

// In the order of eKenoSound, and then a null.
extern const char* const g_szDQ_KenoSounds[kNumKenoSounds + 1];

class CKenoDorrimawGame final : public CKenoBase {
public:
    CKenoDorrimawGame();

    static engine::Scene* scene() { return MakeScene<CKenoDorrimawGame>(); }

    bool init() override;
};

class CKenoDorrimawHelp final : public CSceneHelp {
public:
    CKenoDorrimawHelp();

    static engine::Scene* scene() { return MakeScene<CKenoDorrimawHelp>(); }
};

using CKenoDorrimawBonus = CBlankScreenOf<kScene_DorrimawBonus>;
