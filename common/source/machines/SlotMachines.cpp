#include "machines/SlotMachines.h"

#include "machines/kobbel/SlotKobbel.h"
#include "machines/maldoravi/SlotMaldoravi.h"
#include "machines/tressomel/SlotTressomel.h"

std::span<const SMachineInfo* const> GetSlotMachines() {
    static constexpr const SMachineInfo* kMachines[] = {
        &g_sKQ_Machine, // Kobbel
        &g_sMX_Machine, // Maldoravi
        &g_sTZ_Machine, // Tressomel
    };
    return kMachines;
}
