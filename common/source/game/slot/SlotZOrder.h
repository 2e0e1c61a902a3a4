// What lies over what on a slot screen. The dashes stand between 2000 and 2010.
#pragma once

enum eSlotZOrder : int {
    kZSlot_Background = 0,
    kZSlot_Midground = 1,
    kZSlot_WildReelSheets = 95,
    kZSlot_WildReel = 99,
    kZSlot_WinBoxesUnder = 99,
    kZSlot_Reels = 100,
    kZSlot_WinBoxesOver = 101,
    kZSlot_Foreground = 500,
    kZSlot_ExperienceLabels = 999,
    kZSlot_SymbolSwap = 1000,
    kZSlot_BannerBand = 1995,
    kZSlot_ProgressiveTab = 1999,
    kZSlot_ProgressiveGold = 2001,
    kZSlot_BannerStars = 2005,
    kZSlot_BannerLabel = 2010,
    kZSlot_Paylines = 3001,
    kZSlot_LineTags = 3002,
    kZSlot_ReelLabels = 4000,
};
