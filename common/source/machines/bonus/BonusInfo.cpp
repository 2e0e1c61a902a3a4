/*
 * Lists the sound files that a bonus game names, leaving out the null ones.
 */
#include "machines/bonus/BonusInfo.h"

std::vector<const char*> SBonusSounds::Files() const {
    std::vector<const char*> files = {intro, loop, pick, collect, outro};
    files.insert(files.end(), others.begin(), others.end());
    std::erase(files, nullptr);
    return files;
}
