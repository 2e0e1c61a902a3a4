// The records of the user data file. One table of tags drives both their writing and their reading.
#pragma once

class CSaveReader;
class CSettings;

// The tags that the code around the table needs by name. The table gives every tag with what it holds.
enum eDataTag : int {
    kDataTag_Version = 0,
    kDataTag_GameCode = 25,
    kDataTag_EndMarker = 42,
    kDataTag_Last = 92,
};

// Appends the whole player; false as soon as something does not fit.
bool WriteUserData(CSettings& file);

struct SUserDataResult {
    bool ok = false;
    int tag = 0; // the record that could not be read
    int lastGoodTag = 0;
    int numGames = 0;
};

// Reads records into the globals, up to the first bad one, and brings a whole file up to the present version.
SUserDataResult ReadUserData(CSaveReader& reader);
