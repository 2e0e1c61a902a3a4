// The frame of the full-screen menus: background, dashes, an empty title box and an exit button.
#pragma once

#include "platform/engine/Menu.h"
#include "shell/Screen.h"

class CSceneGeneric : public CScreen {
public:
    static engine::Scene* scene();

    // A derived screen calls this first.
    bool init() override;
    void backKeyPressed() override;

    virtual engine::MenuItem* createExitButton();
    // The sender is null for the back key.
    virtual void onMenuButtonCallback(engine::MenuItem* sender);
    // To the machine that opened this screen, else to the lobby the way the player came.
    virtual void ReturnToLastScene();

protected:
    static constexpr int kExitButtonTag = 1;

    // Writes into the title box.
    bool AddTitle(const char* title);
    // For a screen that shows a way out of its own.
    void HideExitButton(bool hidden = true);

    engine::Menu* m_exitMenu = nullptr;
};
