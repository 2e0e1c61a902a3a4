// Lets the kit read a sound from somewhere other than a file on disk.
#pragma once

class CkCustomFile {
public:
    virtual ~CkCustomFile() = default;

    virtual bool isValid() const = 0;
    // Answers the number of bytes copied.
    virtual int read(void* buffer, int count) = 0;
    virtual int getSize() const = 0;
    virtual void setPos(int position) = 0;
    virtual int getPos() const = 0;
};

// Answers a new file, which the kit then owns, or null to have the path opened on disk.
using CkCustomFileHandler = CkCustomFile* (*)(const char* path, void* userData);

// The handler is asked for every sound made while it is installed. Null removes it.
void CkSetCustomFileHandler(CkCustomFileHandler handler, void* userData);
