/*
 * Holds the dated holiday sales and looks up the one for today. Each row gives a full date with
 * its year, the sale's type and what to show for it. The lookup reads the table and changes
 * nothing, so applying the sale to the store is left to the caller.
 */
#include "state/PresetSales.h"

#include "framework/core/JovTime.h"

// Shared by the rows that have a title. A row with a picture of its own has a null title instead.
constexpr char kGenericPicture[] = "ui_sale_generic.png";

// The array's size comes from g_nNumPresetSales, so change that count together with the rows. One
// row too many does not compile; one too few leaves a last entry whose date is null, and the
// lookup would pass that on. The table is visible to other sources only because the header
// declares it extern, as a const is otherwise private to its source.
const std::array<sPresetSale, g_nNumPresetSales> g_sPresetSales = {{
    {"04/05/2020", "PALM SUNDAY", kGenericPicture, kSale_Double},
    {"04/07/2020", "WORLD HEALTH DAY", kGenericPicture, kSale_Double},
    {"04/08/2020", "PASSOVER", kGenericPicture, kSale_Double},
    {"04/10/2020", "GOOD FRIDAY", kGenericPicture, kSale_Double},
    {"04/12/2020", "EASTER", kGenericPicture, kSale_Double},
    {"04/15/2020", "TAX DAY", kGenericPicture, kSale_Double},
    {"04/22/2020", "EARTH DAY", kGenericPicture, kSale_Percentage},
    {"05/01/2020", "MAY DAY", kGenericPicture, kSale_Double},
    {"05/05/2020", "CINCO DE MAYO", kGenericPicture, kSale_Percentage},
    {"05/10/2020", "MOTHER'S DAY", kGenericPicture, kSale_Double},
    {"05/16/2020", "ARMED FORCES DAY", kGenericPicture, kSale_Double},
    {"05/25/2020", nullptr, "ui_sale_memorial_day.png", kSale_Double},
    {"06/14/2020", "FLAG DAY", kGenericPicture, kSale_Double},
    {"06/21/2020", nullptr, "ui_sale_fathers_day.png", kSale_Double},
    {"06/30/2020", "MIDYEAR", kGenericPicture, kSale_Percentage},
    {"07/04/2020", nullptr, "ui_sale_fourth_of_july.png", kSale_Double},
    {"07/26/2020", "PARENTS' DAY", kGenericPicture, kSale_Double},
    {"08/07/2020", "SUMMER", kGenericPicture, kSale_Double},
    {"08/21/2020", "SENIOR CITIZENS DAY", kGenericPicture, kSale_Double},
    {"09/07/2020", "LABOR DAY", kGenericPicture, kSale_Double},
    {"09/11/2020", "PATRIOT DAY", kGenericPicture, kSale_Double},
    {"09/22/2020", "FIRST DAY OF FALL", kGenericPicture, kSale_Double},
    {"09/27/2020", "HARVEST", kGenericPicture, kSale_Double},
    {"10/12/2020", "COLUMBUS DAY", kGenericPicture, kSale_Double},
    {"10/13/2020", "NAVY BIRTHDAY", kGenericPicture, kSale_Double},
    {"10/17/2020", "SWEETEST DAY", kGenericPicture, kSale_Double},
    {"10/31/2020", nullptr, "ui_sale_halloween.png", kSale_Double},
    {"11/03/2020", "ELECTION DAY", kGenericPicture, kSale_Double},
    {"11/11/2020", nullptr, "ui_sale_veterans_day.png", kSale_Double},
    {"11/26/2020", nullptr, "ui_sale_thanksgiving.png", kSale_Double},
    {"11/27/2020", "BLACK FRIDAY", kGenericPicture, kSale_Double},
    {"11/30/2020", "CYBER MONDAY", kGenericPicture, kSale_Double},
    {"12/07/2020", "HOLIDAY SEASON", kGenericPicture, kSale_Double},
    {"12/21/2020", "FIRST DAY OF WINTER", kGenericPicture, kSale_Double},
    {"12/24/2020", nullptr, "ui_sale_christmas_eve.png", kSale_Double},
    {"12/25/2020", nullptr, "ui_sale_christmas.png", kSale_Double},
    {"12/31/2020", nullptr, "ui_sale_new_years_eve.png", kSale_Double},
    {"01/01/2021", nullptr, "ui_sale_new_year.png", kSale_Double},
    {"01/18/2021", "MIDWINTER", kGenericPicture, kSale_Percentage},
    {"02/01/2021", "FREEDOM DAY", kGenericPicture, kSale_Percentage},
    {"02/02/2021", "GROUNDHOG DAY", kGenericPicture, kSale_Percentage},
    {"02/12/2021", "LUNAR NEW YEAR", kGenericPicture, kSale_Double},
    {"02/14/2021", nullptr, "ui_sale_valentines_day.png", kSale_Double},
    {"02/15/2021", "PRESIDENTS' DAY", kGenericPicture, kSale_Double},
    {"02/16/2021", "MARDI GRAS", kGenericPicture, kSale_Double},
    {"03/02/2021", "READING DAY", kGenericPicture, kSale_Double},
    {"03/14/2021", "DAYLIGHT SAVING", kGenericPicture, kSale_Double},
    {"03/17/2021", "ST. PATRICK'S DAY", kGenericPicture, kSale_Double},
    {"03/20/2021", "FIRST DAY OF SPRING", kGenericPicture, kSale_Double},
}};

// Goes through the rows from the top and stops at the first match, so of two rows with the same
// date the later would never be found. On the listed Christmas Day it answers the row with
// ui_sale_christmas.png, whose title is null.
const sPresetSale* GetPresetSaleInfo() {
    for (const sPresetSale& sale : g_sPresetSales) {
        // The pattern has to fit how the dates in the table are written, with two digits for month
        // and day.
        if (JovIsDateToday("MM/dd/yyyy", sale.date))
            return &sale;
    }
    // The usual result on a day without a sale, reached after every row has been tried.
    return nullptr;
}
