// The eleven slot models, each named after a machine's code. Their tables are in models/.
#pragma once

#include "math/DescribedMathModel.h"

class CPWMathModel final : public CDescribedMathModel {
public:
    CPWMathModel();
};

// Its free spins pay more the further the run has come.
class CWVMathModel final : public CDescribedMathModel {
public:
    CWVMathModel();

    int GetFreespinMult(int spin, int spinsWon) const override;
    void GetMinMaxFreespinMult(int* min, int* max) const override;
};

class CFZMathModel final : public CDescribedMathModel {
public:
    CFZMathModel();
};

// Its bonus starts from symbols anywhere, so the award is paid for every line played.
class CXKMathModel final : public CDescribedMathModel {
public:
    CXKMathModel();

    int GetBonusWin(int bonusCount, int level, int pick) override;
    float GetAverageBonusAward(int bonusCount) const override;
};

class CRQMathModel final : public CDescribedMathModel {
public:
    CRQMathModel();
};

class CPTCWildPickMathModel final : public CDescribedMathModel {
public:
    CPTCWildPickMathModel();
};

class COVMathModel final : public CDescribedMathModel {
public:
    COVMathModel();
};

class CHBMathModel final : public CDescribedMathModel {
public:
    CHBMathModel();
};

class CZRMathModel final : public CDescribedMathModel {
public:
    CZRMathModel();
};

class CJXTMathModel final : public CDescribedMathModel {
public:
    CJXTMathModel();
};

class CKRMathModel final : public CDescribedMathModel {
public:
    CKRMathModel();
};
