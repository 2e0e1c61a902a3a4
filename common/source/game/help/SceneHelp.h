// A machine's help: pages to leaf through, two of which show the symbols and pays of the current math model.
// A machine's class sets the way back and hands over its pages in its constructor.
#pragma once

#include "framework/slots/SymbolInfo.h"
#include "game/help/HelpScreenInfo.h"
#include "platform/engine/MenuItem.h"
#include "shell/Screen.h"

#include <span>
#include <string>
#include <vector>

class CSceneHelp : public CScreen {
public:
    static constexpr int kMaxPages = 8;

    static engine::Scene* scene();

    bool init() override;
    void update(float dt) override { AdvanceServerClock(dt); }
    void onExit() override;
    void backKeyPressed() override { onBackButtonCallback(nullptr); }
    int ScreenId() const override {
        return m_eReturnScene == kScene_None ? kScene_Invalid : HelpSceneOf(m_eReturnScene);
    }

    virtual void onPrevButtonCallback(engine::MenuItem* /*sender*/) { TurnPage(-1); }
    virtual void onBackButtonCallback(engine::MenuItem* sender);
    virtual void onNextButtonCallback(engine::MenuItem* /*sender*/) { TurnPage(1); }

protected:
    // The pages are copied and the symbols are not. Without symbols, nothing is drawn over a template.
    void SetFileList(int count, const SHelpScreenInfo* pages, std::span<const sSymbolInfo> symbols = {});

    eGameScene m_eReturnScene = kScene_None;
    const char* m_pszCaption = nullptr; // beside the special symbols
    float m_fSymbolScale = 1;

private:
    struct SPage {
        bool common = false;
        std::string file;
        engine::Node* sprite = nullptr;
    };

    bool AddPage(SPage& page);
    bool AddFrame();
    void TurnPage(int by);

    std::vector<SPage> m_pages;
    std::span<const sSymbolInfo> m_symbols;
    int m_currentPage = 0;
    bool m_leaving = false;
};
