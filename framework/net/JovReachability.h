// Whether the network can be reached, as the host sees it.
#pragma once

// 0 when it cannot; else 1 or 2, the kind of connection. The host name is not used on this platform.
int CheckReachability(const char* host = nullptr);
