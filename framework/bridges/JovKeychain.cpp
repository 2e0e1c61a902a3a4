/*
 * Answers every read, write and delete with false through one shared function and leaves the
 * caller's buffer untouched.
 */
#include "framework/bridges/JovKeychain.h"

#include "framework/core/JovDebug.h"
#include "framework/core/JovLib.h"

namespace {

bool NotAvailable(const char* operation) {
    // The flag silences only the log line; the answer stays false either way.
    if (!JovLib::g_bDisableKeychain)
        JovDebugLog("CJovKeychain::%s() not available on current platform.", operation);
    return false;
}

} // namespace

bool CJovKeychain::ReadKeyPairString(const char* /*key*/, char* /*out*/) {
    return NotAvailable("ReadKeypairString");
}

bool CJovKeychain::WriteKeyPairString(const char* /*key*/, const char* /*value*/) {
    return NotAvailable("WriteKeypairString");
}

bool CJovKeychain::DeleteKeyPair(const char* /*key*/) {
    return NotAvailable("DeleteKeyPair");
}
