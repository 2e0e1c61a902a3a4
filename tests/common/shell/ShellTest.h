// The game's state with plain stand-ins for the shell's art, and a blank screen behind every id.
#pragma once

#include "framework/core/JovLib.h"
#include "platform/audio/CkAudio.h"
#include "platform/engine/Director.h"
#include "services/Startup.h"
#include "shell/SceneFactory.h"
#include "shell/Screen.h"
#include "shell/Transitions.h"
#include "state/Globals.h"
#include "tests/support/DocumentsFolder.h"
#include "tests/support/Frames.h"
#include "tests/support/SampleAssets.h"

#include <gmock/gmock.h>

// Does nothing but answer with its id, which is how RunningId can tell which screen a change has
// led to.
class CBlankScreen : public CScreen {
public:
    explicit CBlankScreen(int id) : m_id(id) {}
    int ScreenId() const override { return m_id; }

private:
    int m_id;
};

// The documents and assets are members, so they exist before the constructor's body runs and
// outlast the destructor's. Everything is built anew for each test, which lets a test register
// another factory or delete a picture without touching the next one.
class CShellTest : public testing::Test {
protected:
    CShellTest() {
        CkSetDefaultOutput(CkOutput::kSilent);
        JovLibInit(1024, 768);
        InitGlobals();
        for (const char* name :
             {"ui_splash_screen", "ui_quorvane_logo_top", "ui_quorvane_logo_center", "ui_quorvane_logo_bottom",
              "ui_generic_background", "ui_generic_dash_top", "ui_generic_dash_bottom", "ui_blank_box",
              "ui_load_bar_bkgd", "ui_load_left", "ui_load_bar", "ui_load_right", "ui_dash_coin", "ui_audio_logo",
              "buttons/ui_btn_window_back_up", "buttons/ui_btn_x"})
            m_assets.Picture(AppImage(name) + ".png");
        for (const char* name :
             {"calibri_bold_white_32", "calibri_bold_white_64_stroke_2_black", "hatten_white_42", "hatten_white_48"})
            m_assets.Font(AppFont(name) + ".fnt");
        // Stops short of kScene_None, so that id stays without a screen.
        for (int id = 0; id < kScene_None; ++id)
            RegisterScene(id, [id] { return MakeScene<CBlankScreen>(id); });
    }

    ~CShellTest() override {
        // The scenes go first, while the library and the globals are still there.
        m_director.clear();
        JovLibShutdown();
        UnloadGlobals();
    }

    // Held, as the frames that finish an earlier change would otherwise let go of it.
    void Show(const engine::RefPtr<engine::Scene>& scene) {
        // A test that calls Show in a loop may still be inside the previous change, so that one is
        // finished first.
        RunUntil([this] { return !m_director.isChangingScene(); });
        // A failed assertion here leaves only Show, and the calling test runs on.
        ASSERT_TRUE(ReplaceScene(scene));
        RunFrames(1);
    }

    static int RunningId() { return CScreen::Running() ? CScreen::Running()->ScreenId() : kScene_Invalid; }

    // Until that screen begins to enter.
    static int FramesUntil(eGameScene id) {
        // Gives the number of frames that passed, or -1 if the screen never came.
        return RunUntil([id] { return RunningId() == id; });
    }

    CDocumentsFolder m_documents;
    CSampleAssets m_assets;
    engine::Director& m_director = engine::Director::shared();
};
