// A two-stage game with a host, who welcomes the player to each of its screens and has the last word on it.
#pragma once

#include "machines/bonus/twostage/TwoStageBonus.h"

struct SHostLine {
    const char* sheet = nullptr;
    const char* sound = nullptr;
};

struct SHostedItem {
    SSpot at; // its sheet's top left corner
    SDesignRect box;
    float scale = 1;
    float valueScale = scale;
    int z = 400;
};

struct SHostedScreen {
    const char* background = nullptr;
    const char* itemSheet = nullptr;
    float sheetScale = 1;
    bool itemsInBackground = false; // an item's sheet then shows only while it plays
    std::span<const SHostedItem> items;
    SSpot hostAt;
    SHostLine welcome;
};

struct SHostedInfo {
    STwoStageRules rules;
    SHostedScreen first;
    SHostedScreen second;
    float hostScale = 1;
    SHostLine leadOn; // at the end of a screen that another follows
    SHostLine wellDone;
};

class CHostedBonus : public CTwoStageBonus {
protected:
    CHostedBonus(const SBonusInfo& info, const SHostedInfo& hosted);

    // The host has finished a screen's welcome.
    virtual void EndWelcome() = 0;

    void BuildItems() override;
    void BeginWelcome() override { Say(Screen().welcome); }
    void StartReveal(SStageItem&) override { PlaySound(Info().sounds.pick); }

    const SHostedScreen& Screen() const { return IsSecondStage() ? m_hosted.second : m_hosted.first; }

    // A line that the host has just acted is heard again, but not acted again.
    void Say(const SHostLine& line);
    bool WasLastToSay(const SHostLine& line) const { return m_hostSheet == line.sheet; }
    CBonusNode& Host() { return m_host; }
    void RewindHost();

private:
    void BuildStage() final { ShowBackground(); }
    bool IsWelcomeOver() final;
    void BeginFarewell() final { Say(LeadsOn() ? m_hosted.leadOn : m_hosted.wellDone); }
    bool IsFarewellOver() final { return m_host.HasPlayed(); }

    void ShowBackground();

    const SHostedInfo& m_hosted;
    CBonusNode m_background;
    CBonusNode m_host;
    std::string_view m_hostSheet;
};
