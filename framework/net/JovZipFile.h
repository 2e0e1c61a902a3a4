// Unpacks content packages.
#pragma once

class CJovZipFile {
public:
    virtual ~CJovZipFile() = default;

    // Unpacks into `subfolder`, which is empty or ends in '/', of the download folder. True when every entry was
    // written. An archive with a link in it, or with a name that CJovFile::GetSafeDownloadPath refuses, is not
    // unpacked at all; after any other failure the files completed so far stay.
    static bool Extract(const char* zipPath, const char* subfolder);
};
