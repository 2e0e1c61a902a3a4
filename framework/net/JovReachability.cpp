/*
 * Asks the host for the connection kind and answers 0 for a failed call or an unexpected value.
 */
#include "framework/net/JovReachability.h"

#include "framework/core/JovHostClasses.h"
#include "platform/hostcall/HostCall.h"

int CheckReachability(const char* /*host*/) {
    const int kind = hostcall::ask<int32_t>({JovHost::kHelper, "CheckReachability", JovHost::kGivesInt}).value_or(0);
    return kind == 1 || kind == 2 ? kind : 0;
}
