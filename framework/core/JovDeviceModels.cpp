/*
 * Maps a build model name to a numeric id and a display name with two constant tables. Whole names
 * are tried first, then family prefixes, and a name found in neither gets the id 69 and keeps its
 * own text.
 */
#include "framework/core/JovDeviceModels.h"

#include "framework/core/JovLib.h"

namespace {

constexpr uint32_t kModelOther = 69;

struct SKnownModel {
    std::string_view buildModel;
    SJovDeviceModel device;
};

// Matching is exact and case-sensitive, which is why "BNTV250A" needs its own row beside
// "BNTV250". Several names may share one id, and an empty display name is returned as it stands.
constexpr SKnownModel kModels[] = {
    {"Kindle Fire", {JovLib::kModelKindleFire1stGen, "Kindle Fire 1st Gen"}},
    {"KFOT", {43, "Kindle Fire 2nd Gen"}},
    {"KFTT", {44, "Kindle Fire HD 7"}},
    {"KFJWI", {46, "Kindle Fire HD 8.9 wifi"}},
    {"KFJWA", {47, "Kindle Fire HD 8.9 wan"}},
    {"KFSOWI", {45, "Kindle Fire HD 7 2nd Gen"}},
    {"KFTHWI", {48, "Kindle Fire HDX 7 wifi"}},
    {"KFTHWA", {49, "Kindle Fire HDX 7 wan"}},
    {"KFAPWI", {50, "Kindle Fire HDX 8.9 wifi"}},
    {"KFAPWA", {51, "Kindle Fire HDX 8.9 wan"}},
    {"KFASWI", {52, "Kindle Fire HD 7 (2014)"}},
    {"KFMEWI", {53, "Kindle Fire HD 8 (2015)"}},
    {"KFARWI", {54, "Kindle Fire HD 6 (2014)"}},
    {"KFSAWA", {55, "Kindle Fire HDX 8.9 wan (2014)"}},
    {"KFSAWI", {56, "Kindle Fire HDX 8.9 wifi (2014)"}},
    {"KFFOWI", {57, "Kindle Fire 7 (2015)"}},
    {"KFTBWI", {58, "Kindle Fire HD 10 (2015)"}},
    {"KFGIWI", {59, "Kindle Fire HD 8 (2016)"}},
    {"BNRV200", {60, ""}},
    {"NOOKcolor", {60, ""}},
    {"BNTV250", {61, ""}},
    {"BNTV250A", {61, ""}},
    {"BNTV400", {62, ""}},
    {"BNTV600", {63, ""}},
};

// Matched as prefixes, so the shortest comes last.
constexpr SKnownModel kModelFamilies[] = {
    {"AFTS", {66, "Amazon Fire TV (Gen 2)"}},
    {"AFTM", {67, "Amazon Fire TV Stick (Gen 1)"}},
    {"AFTT", {68, "Amazon Fire TV Stick (Gen 2)"}},
    {"AFT", {65, "Amazon Fire TV (Gen 1)"}},
};

} // namespace

SJovDeviceModel JovIdentifyDevice(std::string_view buildModel) {
    for (const SKnownModel& known : kModels) {
        if (buildModel == known.buildModel)
            return known.device;
    }
    // The first match wins: "AFTM" gives 67, while "AFTB" matches only the last row and gives 65.
    // With "AFT" in front, the longer prefixes would never be reached.
    for (const SKnownModel& family : kModelFamilies) {
        if (buildModel.starts_with(family.buildModel))
            return family.device;
    }
    // An empty model name also ends up here, since it equals no entry and starts with no prefix.
    return {kModelOther, buildModel};
}
