/*
 * Builds a machine's game, help and bonus scenes from its SMachineInfo, with no code of the
 * machine's own for the first two. The game and help constructors copy settings into their base
 * class and set the global math model, which the reels then read. The game's init loads the art
 * and gives up at the first piece that fails. The bonus scene comes from the first source that the
 * description offers.
 */
#include "machines/SlotMachine.h"

#include "framework/widgets/JovPlace.h"
#include "game/help/SceneHelp.h"
#include "game/slot/SlotBase.h"
#include "game/slot/SlotZOrder.h"
#include "machines/bonus/BonusInfo.h"
#include "shell/BlankScreen.h"
#include "state/AssetPaths.h"

namespace {

class CDescribedGame final : public CSlotBase {
public:
    explicit CDescribedGame(const SMachineInfo& machine) : m_machine(machine) {
        m_eBonusScene = machine.BonusScene();
        m_eHelpScene = machine.HelpScene();
        m_nMaxLines = machine.maxLines;
        m_fMinWinAnimationTime = machine.minWinTime;
        g_pCurrentMathModel = *machine.model;
        g_bWinBoxesUnderSymbols = machine.winBoxesUnderSymbols;
    }

    bool init() override {
        SetSpinSoundFiles(m_machine.SpinSoundFiles(), m_machine.RespinSoundFiles(), m_machine.spinSounds.shared,
                          m_machine.respinSounds.shared);
        if (!AddPicture(m_machine.BackgroundFile(), kZSlot_Background) ||
            (m_machine.midground && !AddPicture(m_machine.MidgroundFile(), kZSlot_Midground)) ||
            !LoadSymbols(m_machine.symbols))
            return false;
        // Comes after LoadSymbols, as the reels are created with the loaded entries.
        AddReels();
        return (!m_machine.HasWildReel() || AddWildReel()) &&
               AddPicture(m_machine.ForegroundFile(), kZSlot_Foreground) && CSlotBase::init();
    }

    void onExit() override {
        // The pick sounds are let go before the base class shuts down.
        m_pickSounds = {};
        CSlotBase::onExit();
    }

private:
    bool AddPicture(const std::string& file, int z) {
        return AddSprite(this, GameImage(file), {.y = 66, .anchor = kTopLeft, .z = z});
    }

    void AddReels() {
        const SReelLayout& layout = m_machine.reels;
        m_reels = CJovReels::createWithSymbols(g_pCurrentMathModel, m_symbols.Entries(), kSlotReels, kSlotRows,
                                               layout.x, layout.y, layout.cellWidth, layout.cellHeight, layout.speed,
                                               layout.spinTime, layout.stagger);
        JovLib::g_pReels = AddNode(this, m_reels, {.anchor = kTopLeft, .z = kZSlot_Reels, .fit = kFit_None});
    }

    bool AddWildReel() {
        const auto [top, bottom] = m_machine.WildPickSoundFiles();
        m_pickSounds = {CSoundHandle(GameSound(top)), CSoundHandle(GameSound(bottom))};
        return m_wildReel.Build(*this, m_machine);
    }

    void WildPickSelected(int choice) override {
        // Other choices make no sound. The subtraction turns top into 0 and bottom into 1, so the
        // two constants must stay consecutive.
        if (choice == kJovWildPick_Top || choice == kJovWildPick_Bottom)
            m_pickSounds[choice - kJovWildPick_Top].Play();
    }

    // Held by reference, so the description must outlive the scene.
    const SMachineInfo& m_machine;
    std::array<CSoundHandle, 2> m_pickSounds;
};

class CDescribedHelp final : public CSceneHelp {
public:
    explicit CDescribedHelp(const SMachineInfo& machine) {
        m_eReturnScene = machine.gameScene;
        m_pszCaption = machine.help.caption;
        m_fSymbolScale = machine.help.symbolScale;
        g_pCurrentMathModel = *machine.model;

        const std::vector<std::string> ownFiles = machine.OwnHelpFiles();
        std::vector<SHelpScreenInfo> pages = {{true, "ui_helpscreen_2_math_tmpl"}};
        // The page keeps a pointer into the string, so the loop must not copy it and ownFiles must
        // stay unchanged while pages is in use. Two own files make five pages: one template page,
        // the two files, the other template page and the paylines.
        for (const std::string& file : ownFiles)
            pages.push_back({false, file.c_str()});
        pages.push_back({true, "ui_helpscreen_1_math_tmpl"});
        pages.push_back({true, machine.HasWildReel() ? "ui_helpscreen_paylines_25.png" : "ui_helpscreen_paylines.png"});
        SetFileList(static_cast<int>(pages.size()), pages.data(), machine.symbols);
    }
};

} // namespace

engine::Scene* CreateSlotGameScene(const SMachineInfo& machine) {
    return MakeScene<CDescribedGame>(machine);
}

engine::Scene* CreateSlotHelpScene(const SMachineInfo& machine) {
    return MakeScene<CDescribedHelp>(machine);
}

engine::Scene* CreateSlotBonusScene(const SMachineInfo& machine) {
    if (machine.bonus)
        return machine.bonus->scene();
    // The blank screen is told which scene it stands in for.
    return machine.placeholderBonus ? machine.placeholderBonus() : MakeScene<CBlankScreen>(machine.BonusScene());
}
