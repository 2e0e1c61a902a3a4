// A message screen: a panel with a title, a message and up to three buttons. Any button raises a flag that the owner
// polls to take the box away.
#pragma once

#include "platform/engine/Menu.h"
#include "platform/engine/Scene.h"

#include <array>
#include <string>

class CJovMessageBox : public engine::Layer {
public:
    static constexpr int kMaxButtons = 3;
    static constexpr int kFirstButtonTag = 0x3000;

    static inline bool s_bTimeToRemoveScene = false;

    // What the next box shows. A button is left out unless it has both its pictures.
    static void SetInfo(const char* titleFont, const char* titleText, const char* messageFont, const char* messageText,
                        const char* background, const char* button1Up, const char* button1Down,
                        const char* button2Up = nullptr, const char* button2Down = nullptr,
                        const char* button3Up = nullptr, const char* button3Down = nullptr);

    // Null when the background cannot be loaded.
    static engine::Scene* scene();

    bool init();
    void ButtonCallback(engine::MenuItem* sender);

private:
    void AddButtons(engine::Node* container, int panelWidth, int panelHeight);

    static inline std::string s_pszTitleFontFile;
    static inline std::string s_pszTitleFontText;
    static inline std::string s_pszMessageFontFile;
    static inline std::string s_pszMessageFontText;
    static inline std::string s_pszBackgroundImage;
    static inline std::array<std::string, kMaxButtons> s_pszButtonUpFiles;
    static inline std::array<std::string, kMaxButtons> s_pszButtonDownFiles;
};
