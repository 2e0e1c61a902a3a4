// The drawing order of what all game screens share, from the back.
#pragma once

enum eGameZ : int {
    kGameZ_Windfall = 1999,
    kGameZ_Rain = 2000,
    kGameZ_DashBacking = 2000,
    kGameZ_UnderDash = 2001,
    kGameZ_TabLabel = 2002,
    kGameZ_Dash = 2003,
    kGameZ_DashField = 2004,
    kGameZ_DashOrnament = 2005,
    kGameZ_DashMenu = 2010,
    kGameZ_HelpPopup = 2900,
    kGameZ_DoubleUpTable = 4000,
    kGameZ_DoubleUpMenu = 4100,
    kGameZ_SubMenu = 5000,
    kGameZ_VideoText = 5002,
    kGameZ_OverWindowText = 5005,
    kGameZ_WandStars = 6000,
    kGameZ_WandHand = 6001,

    // The double-up game and the level-up round.
    kGameZ_SideGameBackground = 8000,
    kGameZ_SideGameDash = 8001,
    kGameZ_SideGameField = 8002,
    kGameZ_RingLight = 8003,
    kGameZ_PrizeBurst = 8005,
    kGameZ_PrizeSubtitle = 8008,
    kGameZ_Prize = 8010,

    kGameZ_WinCoins = 11000,
};
