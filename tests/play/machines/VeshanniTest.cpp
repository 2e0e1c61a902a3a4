#include "tests/play/machines/BonusPlayer.h"

#include <gmock/gmock.h>

#include <numeric>

namespace {

// Each room takes the values of the one before away with it.
const CBonusPlayerRow kRow({"VH"}, [](CBonusPlay& play) {
    int earlierRooms = 0;
    int thisRoom = 0;
    play.Play(
        [&] {
            play.Tap({180 + 330 * play.Below(3), 550});
        },
        [&] {
            const std::vector<int> values = play.ShownValues();
            if (values.empty())
                earlierRooms += thisRoom;
            thisRoom = std::accumulate(values.begin(), values.end(), 0);
        });
    EXPECT_EQ(earlierRooms + thisRoom, play.Award());
});

} // namespace
