// A climb up a pyramid: one pick on each row, after which the items left over slide up to the next and shorter one.
#pragma once

#include "machines/bonus/BonusScreen.h"

struct SPyramidShape {
    static constexpr int kSpacing = 144;

    int rows = 0; // and as many items on the lowest
    SSpot bottomLeft;
    int rowHeight = 0;

    constexpr int Width(int row) const { return rows - row; }
    constexpr SSpot Spot(int row, int place) const {
        return bottomLeft + SSpot{kSpacing / 2 * row + kSpacing * place, -rowHeight * row};
    }
};

constexpr SPyramidShape kSevenRowPyramid = {.rows = 7, .bottomLeft = {76, 652}, .rowHeight = 72};

struct SPyramidInfo {
    SPyramidShape shape;
    const char* unlit = nullptr; // stands on the rows not yet reached
    const char* idle = nullptr;
    const char* reveal = nullptr;
    float revealScale = 1;
    const char* marker = kCollectMarker;
    float markerScale = 0.8f;
    eFit markerFit = kFit_Height;
    float showAward = 2; // seconds for which a row's values stay
};

class CPyramidBonus final : public CBonusScreen {
public:
    CPyramidBonus(const SBonusInfo& info, const SPyramidInfo& pyramid) : CBonusScreen(info), m_pyramid(pyramid) {}

    const SPyramidShape& Shape() const { return m_pyramid.shape; }

private:
    enum eState {
        kState_StartRoundEnter = 4,
        kState_StartRound,
        kState_ChooseEnter,
        kState_Choose,
        kState_PickEnter,
        kState_Pick,
        kState_AnimWaitEnter,
        kState_AnimWait,
        kState_ShowAwardEnter,
        kState_ShowAward,
        kState_NextLevelEnter,
        kState_NextLevel,
        kState_CollectEnter,
        kState_Collect
    };

    // A place on the row being played, counted from the left.
    struct SRowPlace {
        CBonusNode item;
        CBonusNode label;
        int decoy = 0;
    };

    int Settle() override;
    void BeginPlay() override;
    void Play(float dt) override;
    void OnTouch() override;

    void StartLevel();
    void StartReveal();
    void UpdateReveal();
    void ShowValues();
    void StartClimb();
    void UpdateClimb();

    int RowWidth() const { return Shape().Width(m_level); }
    SSpot SpotOf(int place) const { return Shape().Spot(m_level, place); }
    bool IsLastLevel() const { return m_level + 1 == std::ssize(m_awards); }

    const SPyramidInfo& m_pyramid;
    std::vector<int> m_awards; // by level
    eState m_nState = kState_StartRoundEnter;
    int m_level = 0;
    int m_nSelected = -1;
    bool m_valuesShown = false;
    std::vector<SRowPlace> m_places;
    std::vector<std::vector<CBonusNode>> m_unlitRows;
    CBonusNode m_reveal;
    CBonusNode m_marker;
};

template <const SBonusInfo& info, const SPyramidInfo& pyramid>
struct CPyramidBonusOf {
    static engine::Scene* scene() { return MakeScene<CPyramidBonus>(info, pyramid); }
};
