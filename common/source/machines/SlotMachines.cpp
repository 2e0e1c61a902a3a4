#include "machines/SlotMachines.h"

#include "machines/bellquarry/SlotBellquarry.h"
#include "machines/berenquist/SlotBerenquist.h"
#include "machines/kobbel/SlotKobbel.h"
#include "machines/maldoravi/SlotMaldoravi.h"
#include "machines/moldravin/SlotMoldravin.h"
#include "machines/pentrocle/SlotPentrocle.h"
#include "machines/pomerant/SlotPomerant.h"
#include "machines/sabrovene/SlotSabrovene.h"
#include "machines/saffrowel/SlotSaffrowel.h"
#include "machines/thornquay/SlotThornquay.h"
#include "machines/tressomel/SlotTressomel.h"

std::span<const SMachineInfo* const> GetSlotMachines() {
    static constexpr const SMachineInfo* kMachines[] = {
        &g_sBLQ_Machine, // Bellquarry
        &g_sBQ_Machine,  // Berenquist
        &g_sKQ_Machine,  // Kobbel
        &g_sMX_Machine,  // Maldoravi
        &g_sMZ_Machine,  // Moldravin
        &g_sPTC_Machine, // Pentrocle
        &g_sPN_Machine,  // Pomerant
        &g_sSB_Machine,  // Sabrovene
        &g_sSF_Machine,  // Saffrowel
        &g_sTQ_Machine,  // Thornquay
        &g_sTZ_Machine,  // Tressomel
    };
    return kMachines;
}
