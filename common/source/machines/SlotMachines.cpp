/*
 * Gathers the machines' descriptions into one fixed list for code that has to walk through them
 * all. The list holds addresses, so a reader sees the same objects that the machines' own scenes
 * are built from, and nothing is loaded or created by asking for it. A new machine needs both its
 * header above and a row below. Without the row it still compiles and its scenes still work, but
 * whoever walks this list passes it by.
 */
#include "machines/SlotMachines.h"

#include "machines/alvastine/SlotAlvastine.h"
#include "machines/bellquarry/SlotBellquarry.h"
#include "machines/berenquist/SlotBerenquist.h"
#include "machines/brisotel/SlotBrisotel.h"
#include "machines/cantivar/SlotCantivar.h"
#include "machines/corvamine/SlotCorvamine.h"
#include "machines/crestomir/SlotCrestomir.h"
#include "machines/darnevo/SlotDarnevo.h"
#include "machines/drumwallow/SlotDrumwallow.h"
#include "machines/drumwallow2/SlotDrumwallow2.h"
#include "machines/eldwinter/SlotEldwinter.h"
#include "machines/estovarre/SlotEstovarre.h"
#include "machines/ferndoval/SlotFerndoval.h"
#include "machines/ferrimund/SlotFerrimund.h"
#include "machines/flandrise/SlotFlandrise.h"
#include "machines/gandrowe/SlotGandrowe.h"
#include "machines/glissander/SlotGlissander.h"
#include "machines/gorvanel/SlotGorvanel.h"
#include "machines/halcyrin/SlotHalcyrin.h"
#include "machines/haskenrue/SlotHaskenrue.h"
#include "machines/hobrevant/SlotHobrevant.h"
#include "machines/iskarelle/SlotIskarelle.h"
#include "machines/jorvellan/SlotJorvellan.h"
#include "machines/kelmaro/SlotKelmaro.h"
#include "machines/kobbel/SlotKobbel.h"
#include "machines/loranthe/SlotLoranthe.h"
#include "machines/lustrevale/SlotLustrevale.h"
#include "machines/maldoravi/SlotMaldoravi.h"
#include "machines/marrowby/SlotMarrowby.h"
#include "machines/mistryn/SlotMistryn.h"
#include "machines/moldravin/SlotMoldravin.h"
#include "machines/nantreve/SlotNantreve.h"
#include "machines/nauvelline/SlotNauvelline.h"
#include "machines/nemblart/SlotNemblart.h"
#include "machines/oltramesh/SlotOltramesh.h"
#include "machines/orvistane/SlotOrvistane.h"
#include "machines/orvistane2/SlotOrvistane2.h"
#include "machines/pashmiri/SlotPashmiri.h"
#include "machines/pellowick/SlotPellowick.h"
#include "machines/pentrocle/SlotPentrocle.h"
#include "machines/pomerant/SlotPomerant.h"
#include "machines/quarrendel/SlotQuarrendel.h"
#include "machines/quendrel/SlotQuendrel.h"
#include "machines/quillmont/SlotQuillmont.h"
#include "machines/rindlewort/SlotRindlewort.h"
#include "machines/rusquell/SlotRusquell.h"
#include "machines/sabrovene/SlotSabrovene.h"
#include "machines/saffrowel/SlotSaffrowel.h"
#include "machines/sorrelmay/SlotSorrelmay.h"
#include "machines/thornquay/SlotThornquay.h"
#include "machines/tovinder/SlotTovinder.h"
#include "machines/tressomel/SlotTressomel.h"
#include "machines/umbravine/SlotUmbravine.h"
#include "machines/veshanni/SlotVeshanni.h"
#include "machines/vostrani/SlotVostrani.h"
#include "machines/welmistra/SlotWelmistra.h"
#include "machines/wendaril/SlotWendaril.h"
#include "machines/wistaval/SlotWistaval.h"
#include "machines/yarrowgate/SlotYarrowgate.h"
#include "machines/ysmeralt/SlotYsmeralt.h"
#include "machines/zephrandel/SlotZephrandel.h"

// The span takes its length from the array, so adding a row needs no count to be changed. No entry
// is null, and the first is g_sAZ_Machine, whose code is "AZ". The caller gets a read-only view
// and has nothing to free.
std::span<const SMachineInfo* const> GetSlotMachines() {
    // Static, because the span returned below only points at the array and would dangle if it were
    // a local. The rows follow the order of the machine names in their comments, not of the
    // letters in the variables: g_sKR_Machine stands between g_sCV_Machine and g_sDV_Machine
    // because its name is Crestomir. Nothing checks for a machine listed twice, which would then
    // be visited twice.
    static constexpr const SMachineInfo* kMachines[] = {
        &g_sAZ_Machine,  // Alvastine
        &g_sBLQ_Machine, // Bellquarry
        &g_sBQ_Machine,  // Berenquist
        &g_sBZ_Machine,  // Brisotel
        &g_sCQ_Machine,  // Cantivar
        &g_sCV_Machine,  // Corvamine
        &g_sKR_Machine,  // Crestomir
        &g_sDV_Machine,  // Darnevo
        &g_sDR_Machine,  // Drumwallow
        &g_sDR2_Machine, // Drumwallow2
        &g_sEW_Machine,  // Eldwinter
        &g_sEV_Machine,  // Estovarre
        &g_sFV_Machine,  // Ferndoval
        &g_sFZ_Machine,  // Ferrimund
        &g_sFL_Machine,  // Flandrise
        &g_sGW_Machine,  // Gandrowe
        &g_sGX_Machine,  // Glissander
        &g_sGV_Machine,  // Gorvanel
        &g_sHY_Machine,  // Halcyrin
        &g_sHZ_Machine,  // Haskenrue
        &g_sHB_Machine,  // Hobrevant
        &g_sIK_Machine,  // Iskarelle
        &g_sJV_Machine,  // Jorvellan
        &g_sKM_Machine,  // Kelmaro
        &g_sKQ_Machine,  // Kobbel
        &g_sLN_Machine,  // Loranthe
        &g_sLV_Machine,  // Lustrevale
        &g_sMX_Machine,  // Maldoravi
        &g_sMW_Machine,  // Marrowby
        &g_sMY_Machine,  // Mistryn
        &g_sMZ_Machine,  // Moldravin
        &g_sNQ_Machine,  // Nantreve
        &g_sNV_Machine,  // Nauvelline
        &g_sNB_Machine,  // Nemblart
        &g_sOT_Machine,  // Oltramesh
        &g_sOV_Machine,  // Orvistane
        &g_sOW_Machine,  // Orvistane2
        &g_sPZ_Machine,  // Pashmiri
        &g_sPW_Machine,  // Pellowick
        &g_sPTC_Machine, // Pentrocle
        &g_sPN_Machine,  // Pomerant
        &g_sQJ_Machine,  // Quarrendel
        &g_sQD_Machine,  // Quendrel
        &g_sQM_Machine,  // Quillmont
        &g_sRJ_Machine,  // Rindlewort
        &g_sRQ_Machine,  // Rusquell
        &g_sSB_Machine,  // Sabrovene
        &g_sSF_Machine,  // Saffrowel
        &g_sSY_Machine,  // Sorrelmay
        &g_sTQ_Machine,  // Thornquay
        &g_sTJ_Machine,  // Tovinder
        &g_sTZ_Machine,  // Tressomel
        &g_sUB_Machine,  // Umbravine
        &g_sVH_Machine,  // Veshanni
        &g_sVT_Machine,  // Vostrani
        &g_sWM_Machine,  // Welmistra
        &g_sWD_Machine,  // Wendaril
        &g_sWV_Machine,  // Wistaval
        &g_sYGT_Machine, // Yarrowgate
        &g_sYS_Machine,  // Ysmeralt
        &g_sZP_Machine,  // Zephrandel
    };
    return kMachines;
}
