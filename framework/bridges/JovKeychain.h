// Secure key-value storage. This platform has none: nothing is kept, and every operation answers false.
#pragma once

class CJovKeychain {
public:
    virtual ~CJovKeychain() = default;

    virtual void SetServiceName(const char* /*name*/) {}
    virtual bool ReadKeyPairString(const char* key, char* out);
    virtual bool WriteKeyPairString(const char* key, const char* value);
    virtual bool DeleteKeyPair(const char* key);
};
