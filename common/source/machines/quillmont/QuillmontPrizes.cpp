#include "machines/quillmont/QuillmontPrizes.h"

namespace {

// By winner: the quarters of the award that each prize is above or below it.
constexpr int kQuarters[kPortraits][kPortraits] = {
    {0, -1, -2, -3},
    {5, 0, -2, -3},
    {6, 5, 0, -2},
    {7, 6, 5, 0},
};

} // namespace

std::vector<int> ScalePortraitPrizes(int award, int winner) {
    std::vector<int> prizes;
    for (int quarters : kQuarters[winner])
        prizes.push_back(award + award * quarters / 4);
    return prizes;
}
