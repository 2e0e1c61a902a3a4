// The one instance of each of the eleven slot models. Machines share them.
#pragma once

#include "framework/slots/JovMathModel.h"

// Null outside CreateMathModels and DestroyMathModels.
inline CJovMathModel* g_pMathModel_PW = nullptr;
inline CJovMathModel* g_pMathModel_WV = nullptr;
inline CJovMathModel* g_pMathModel_FZ = nullptr;
inline CJovMathModel* g_pMathModel_XK = nullptr;
inline CJovMathModel* g_pMathModel_RQ = nullptr;
inline CJovMathModel* g_pMathModel_OV = nullptr;
inline CJovMathModel* g_pMathModel_HB = nullptr;
inline CJovMathModel* g_pMathModel_ZR = nullptr;
inline CJovMathModel* g_pMathModel_JXT = nullptr;
inline CJovMathModel* g_pMathModel_KR = nullptr;
inline CJovMathModel* g_pMathModel_PTC = nullptr;

// Builds every model and selects its 92-percent strips, where it has them.
void CreateMathModels();
void DestroyMathModels();
