/*
 * Makes a layer's file name for one item, filling the first "%s".
 */
#include "machines/bonus/PickInfo.h"

std::string SItemLayer::FileOn(const SPickItem& item) const {
    std::string name = file ? file : "";
    if (const size_t slot = name.find("%s"); slot != std::string::npos)
        name.replace(slot, 2, item.name);
    return name;
}
