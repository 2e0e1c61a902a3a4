// Works out a model's return to the player exactly, by weighing every line that its strips can show.
#pragma once

#include "framework/slots/JovMathModel.h"

// In percent of the bet, with one line played.
struct SExactReturn {
    double linePays = 0;
    double total = 0; // With scatters, bonuses and free spins.
};

SExactReturn ExactReturn(CJovMathModel& model);
