/*
 * Computes the prize wheels from the game's own WheelFace and adds them to the recipe of the one
 * machine that has them.
 */
#include "tools/bake/machine/Facts.h"

#include "machines/estovarre/SlotEstovarre.h"

namespace bake {
namespace {

CValue PrizeWheels() {
    CValue wheels(CValue::kList);
    for (int symbols = kFewestWheelSymbols; symbols <= kMostWheelSymbols; ++symbols) {
        CValue prizes(CValue::kList);
        for (int prize : WheelFace(symbols))
            prizes.Append(CValue(prize));
        CValue wheel(CValue::kTable);
        wheel.Set("symbols", CValue(symbols));
        wheel.Set("prizes", std::move(prizes));
        wheels.Append(std::move(wheel));
    }
    return wheels;
}

} // namespace

void AddFacts(std::string_view code, CValue& recipe) {
    // The code must come in lower case to match.
    if (code != Lower(g_sEV_Machine.code))
        return;
    // Works on a copy and sets it back, so variables the recipe already has stay beside the
    // wheels.
    CValue variables = recipe["vars"] ? recipe["vars"] : CValue(CValue::kTable);
    variables.Set("wheels", PrizeWheels());
    recipe.Set("vars", std::move(variables));
}

} // namespace bake
