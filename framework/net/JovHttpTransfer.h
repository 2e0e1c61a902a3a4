// One blocking transfer with libcurl.
#pragma once

#include <atomic>

class CJovHttpResponse;

// Performs the response's request, fills the response in and closes the request's file. Setting `cancelled` breaks
// the transfer off within a second. Touches no reference count, so any thread may call it.
void JovPerformTransfer(CJovHttpResponse& response, const std::atomic<bool>& cancelled);
