// Which reminder an idle player is shown, and when.
#pragma once

#include <cstdint>

enum eMenuPopup : int {
    kMenuPopup_None = -1,
    kMenuPopup_Rate = 0,
    kMenuPopup_Share = 1,
    kMenuPopup_Store = 2,
    kMenuPopup_Locked = 3,
    kMenuPopup_UpdateRequired = 4,
    kMenuPopup_UpdateOptional = 5,
    kMenuPopup_CoinSale = 6,
    kMenuPopup_Maintenance = 7,
    kMenuPopup_SpecialSale = 8,
    kMenuPopup_PresetSale = 9,
    kMenuPopup_SelfPromo = 10,
};

// The first reminder that is due, whose time then starts again.
eMenuPopup TakeDueReminder(std::uint64_t now);

// Makes the rate and share reminders due in two hours, so that they do not follow on another pop-up's heels.
void PostponeRateAndShareReminders(std::uint64_t now);

// Lets the next start-up offer the special sale, at most once in four hours.
void RearmFirstTimeSale(std::uint64_t now);

// A row of g_sGameAdInfo: never our own, and one not yet offered while there is any.
int TakeSelfPromoRow();
