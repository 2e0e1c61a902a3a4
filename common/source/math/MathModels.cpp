/*
 * Controls the lifetime of the shared models. One table ties each global pointer to its factory,
 * so creation and destruction walk the same list. Creating again keeps a live model and only
 * resets its return.
 */
#include "math/MathModels.h"

#include "math/MathModelClasses.h"

#include <utility>

namespace {

constexpr int kRTPInPlay = 92;

template <typename Model>
CJovMathModel* Make() {
    return new Model;
}

struct SModelSlot {
    // A reference, so assigning through a const slot still sets the global.
    CJovMathModel*& model;
    CJovMathModel* (*make)();
};

constexpr SModelSlot kModels[] = {
    {g_pMathModel_PW, Make<CPWMathModel>},           {g_pMathModel_WV, Make<CWVMathModel>},
    {g_pMathModel_FZ, Make<CFZMathModel>},           {g_pMathModel_XK, Make<CXKMathModel>},
    {g_pMathModel_RQ, Make<CRQMathModel>},           {g_pMathModel_OV, Make<COVMathModel>},
    {g_pMathModel_HB, Make<CHBMathModel>},           {g_pMathModel_ZR, Make<CZRMathModel>},
    {g_pMathModel_JXT, Make<CJXTMathModel>},         {g_pMathModel_KR, Make<CKRMathModel>},
    {g_pMathModel_PTC, Make<CPTCWildPickMathModel>},
};

} // namespace

void CreateMathModels() {
    for (const SModelSlot& slot : kModels) {
        if (!slot.model)
            slot.model = slot.make();
        slot.model->SetRTP(kRTPInPlay);
    }
}

// Nulls each pointer as it deletes, so a second call does nothing and CreateMathModels can build
// anew.
void DestroyMathModels() {
    for (const SModelSlot& slot : kModels)
        delete std::exchange(slot.model, nullptr);
}
