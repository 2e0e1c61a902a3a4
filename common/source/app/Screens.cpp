/*
 * Tells the scene factory how to build the screens, so that a scene can be asked for by its id
 * alone. Screens with a fixed class come from a table; each slot machine adds three entries of its
 * own, for its game, bonus and help, all built from its SMachineInfo. Nothing is created here,
 * only the functions are handed over.
 */
#include "app/Screens.h"

#include "keno/KenoDorrimaw.h"
#include "lobby/extras/SceneMoreGames.h"
#include "lobby/menu/SceneMenu.h"
#include "lobby/options/SceneOptions.h"
#include "lobby/store/SceneStore.h"
#include "machines/SlotMachine.h"
#include "machines/SlotMachines.h"
#include "poker/PokerQuarrendelPoker.h"
#include "poker/PokerTamberlyn.h"
#include "shell/SceneCredits.h"
#include "shell/SceneFactory.h"

namespace {

struct SScreenEntry {
    eGameScene id;
    engine::Scene* (*scene)();
};

constexpr SScreenEntry kScreens[] = {
    {kScene_TamberlynGame, CPokerTamberlynGame::scene},
    {kScene_TamberlynBonus, CPokerTamberlynBonus::scene},
    {kScene_TamberlynHelp, CPokerTamberlynHelp::scene},
    {kScene_QuarrendelPokerGame, CPokerQuarrendelPokerGame::scene},
    {kScene_QuarrendelPokerBonus, CPokerQuarrendelPokerBonus::scene},
    {kScene_QuarrendelPokerHelp, CPokerQuarrendelPokerHelp::scene},
    {kScene_DorrimawGame, CKenoDorrimawGame::scene},
    {kScene_DorrimawBonus, CKenoDorrimawBonus::scene},
    {kScene_DorrimawHelp, CKenoDorrimawHelp::scene},
    {kScene_Lobby, CSceneMenu::scene},
    {kScene_Extras, CSceneMoreGames::scene},
    {kScene_Options, CSceneOptions::scene},
    {kScene_Store, CSceneStore::scene},
    {kScene_Credits, CSceneCredits::scene},
};

} // namespace

void RegisterScreens() {
    for (const SScreenEntry& screen : kScreens)
        RegisterScene(screen.id, screen.scene);

    // A machine needs no line in kScreens. The lambdas copy the pointer and not the description,
    // so each SMachineInfo must live for as long as its scenes can be requested.
    for (const SMachineInfo* machine : GetSlotMachines()) {
        RegisterScene(machine->gameScene, [machine] { return CreateSlotGameScene(*machine); });
        RegisterScene(machine->BonusScene(), [machine] { return CreateSlotBonusScene(*machine); });
        RegisterScene(machine->HelpScene(), [machine] { return CreateSlotHelpScene(*machine); });
    }
}
