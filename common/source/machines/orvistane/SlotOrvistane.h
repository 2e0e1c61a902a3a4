// Orvistane: a leprechaun's pots of gold.
#pragma once

#include "machines/SlotMachine.h"
#include "machines/bonus/twostage/HostedBonus.h"

extern const SMachineInfo g_sOV_Machine;
extern const SBonusInfo g_sOV_Bonus;

using CSlotOrvistaneGame = CSlotMachineGame<g_sOV_Machine>;
using CSlotOrvistaneHelp = CSlotMachineHelp<g_sOV_Machine>;

class CSlotOrvistaneBonus final : public CHostedBonus {
public:
    CSlotOrvistaneBonus();
    static engine::Scene* scene() { return MakeScene<CSlotOrvistaneBonus>(); }

private:
    // The steps of IsOutroOver, in order: wait for the host's words, start the tune in one call,
    // then leave the wait to the base class.
    enum class eOutro { kSpeech, kTuneEnter, kTune };

    void BuildItems() override;
    void EndWelcome() override;
    void StartReveal(SStageItem& item) override;
    void ShowDecoy(SStageItem& item) override;
    void EndLastStage() override { EndPlay(); }
    void BeginOutro() override;
    bool IsOutroOver() override;

    // Built hidden, and only when the stage leads on, so test it before use. On the last pick it
    // takes the place of the picked pot.
    CBonusNode m_rainbowPot;
    eOutro m_outroStep = eOutro::kSpeech;
};
