/*
 * Gives the two-stage game a host, whose playing sheet sets the pace: welcome and farewell each
 * last until that sheet has played through. Background, item sheets and lines come from whichever
 * screen is current.
 */
#include "machines/bonus/twostage/HostedBonus.h"

#include "framework/core/JovLib.h"

namespace {

constexpr float kPromptWait = 0.8f;

} // namespace

CHostedBonus::CHostedBonus(const SBonusInfo& info, const SHostedInfo& hosted)
    : CTwoStageBonus(info, hosted.rules, kPromptWait), m_hosted(hosted) {}

void CHostedBonus::ShowBackground() {
    m_background.Remove();
    m_background = AddBackground(Screen().background);
}

void CHostedBonus::BuildItems() {
    // The first screen's background is laid by BuildStage, so only the second is changed here.
    if (IsSecondStage())
        ShowBackground();
    for (const SHostedItem& place : Screen().items) {
        CBonusNode sheet = AddArt({Screen().itemSheet, place.at, kTopLeft, place.scale * Screen().sheetScale, place.z});
        sheet.SetVisible(!Screen().itemsInBackground);
        AddItem(place.box, place.valueScale, sheet);
    }
}

bool CHostedBonus::IsWelcomeOver() {
    if (!m_host.HasPlayed())
        return false;
    EndWelcome();
    return true;
}

void CHostedBonus::Say(const SHostLine& line) {
    PlaySound(line.sound);
    // Sheets alone are compared, so two lines that share a sheet count as one; their sounds still
    // differ.
    if (WasLastToSay(line))
        return;
    m_host.Remove();
    JovPurgeData(kJovPurge_All);
    m_hostSheet = line.sheet;
    m_host = AddArt({line.sheet, Screen().hostAt, kTopLeft, m_hosted.hostScale});
    m_host.Play();
}

void CHostedBonus::RewindHost() {
    m_host.Stop();
    m_host.SetFrame(1);
}
