// The maker's other apps, four at a time between two arrows. One that is installed earns the daily bonus.
#pragma once

#include "services/SelfPromo.h"
#include "shell/Popup.h"

class CAppShelf {
public:
    static constexpr int kNumApps = kNumGameAds - 1;

    static int GetInstallCount();

    // The shelf becomes part of the page. `onApp` is given the row of g_sGameAdInfo. False when a piece is missing.
    bool Build(CPopup& page, const std::function<void(int row)>& onApp);
    void SetEnabled(bool enabled);

private:
    struct SApp {
        int row = 0;
        engine::MenuItem* button = nullptr;
        engine::Node* amount = nullptr;
        engine::Node* strip = nullptr;
        engine::Node* installed = nullptr;
    };

    bool AddApp(CPopup& page, SApp& app, const std::function<void(int row)>& onApp);
    bool AddArrows(CPopup& page);
    void LeftArrowButtonCallback() { ScrollTo(m_first - 1); }
    void RightArrowButtonCallback() { ScrollTo(m_first + 1); }
    void MenuHoldButtonCallback(const engine::MenuItem* arrow);
    void ScrollTo(int first);
    void UpdateAds();
    void UpdateArrowButtons();

    std::array<SApp, kNumApps> m_apps;
    engine::MenuItem* m_leftArrow = nullptr;
    engine::MenuItem* m_rightArrow = nullptr;
    int m_first = 0; // of those shown
    bool m_enabled = true;
};
