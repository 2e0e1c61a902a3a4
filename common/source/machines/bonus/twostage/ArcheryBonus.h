// The archery game: an arrow flies at each target that is touched, and strikes the nearer its middle the more it wins.
// A bullseye earns a final shot with a flaming arrow.
#pragma once

#include "machines/bonus/twostage/TwoStageBonus.h"

struct SArrowSheets {
    const char* fromLeft = nullptr;
    const char* fromRight = nullptr;
};

// The bonus's own prompt and pick sound are those of the first round.
struct SArcheryInfo {
    const char* target = nullptr;
    SArrowSheets arrows;
    SArrowSheets flamingArrows;
    const char* finalPrompt = nullptr;
    const char* banner = nullptr; // says what a bullseye earns
    const char* bullseye = nullptr;
    const char* bullseyeSound = nullptr;
    const char* flamingSound = nullptr;
};

class CArcheryBonus : public CTwoStageBonus {
protected:
    CArcheryBonus(const SBonusInfo& info, const SArcheryInfo& archery);

private:
    struct STarget {
        CBonusNode picture;
        SSpot arrowAt; // for an arrow that strikes the very middle
    };

    void BuildItems() final;
    void StartReveal(SStageItem& item) final;
    void FinishReveal(SStageItem& item) final;
    void ShowDecoy(SStageItem& item) final;
    void BeginFarewell() final { m_banner.Hide(); }
    bool IsFarewellOver() final;

    void BuildCaptions();
    SSpot DrawArrowOffset(const SStageItem& item) const;
    void RaiseBullseye(const SStageItem& item);

    const SArcheryInfo& m_archery;
    std::vector<STarget> m_targets;
    CBonusNode m_banner;
    CBonusNode m_bullseye;
};
