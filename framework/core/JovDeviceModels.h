// The devices that the framework knows by their build model.
#pragma once

#include <cstdint>
#include <string_view>

struct SJovDeviceModel {
    uint32_t kind;
    std::string_view displayName; // empty for some; a view of the build model for an unknown device
};

SJovDeviceModel JovIdentifyDevice(std::string_view buildModel);
