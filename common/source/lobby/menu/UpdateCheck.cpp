/*
 * Compares this build with the forced and optional minimums, from the cloud wrapper or from a text
 * file, and answers with an eUpdateNeed. In both tests the forced minimum is tried first, so a
 * required update wins over an available one. Version fields start at -1, which a real number is
 * never below, so a value that was not read asks for no update.
 */
#include "lobby/menu/UpdateCheck.h"

#include "framework/core/JovDevice.h"
#include "framework/core/JovFile.h"
#include "framework/core/JovTime.h"
#include "services/AppceleratorWrapper.h"
#include "state/AppState.h"
#include "state/PlayerState.h"

#include <cstdlib>

namespace {

struct SVersion {
    int major = -1;
    int minor = -1;
    int revision = -1;
    int build = -1;
};

int GetBuildNumber() {
    return std::atoi(g_szBuildVersion);
}

// Both conditions must hold: with a minimum of OS 5.0.0 and build 120, build 118 on OS 6.1.0 is
// called to update, but the same build on OS 4.3.0 is not.
bool CallsForUpdate(const SVersion& minimum) {
    return JovCompareVersions(g_nOSMajor, g_nOSMinor, g_nOSRevision, minimum.major, minimum.minor, minimum.revision) >=
               0 &&
           GetBuildNumber() < minimum.build;
}

SVersion ReadVersionLine(FILE* file, const char* format) {
    SVersion version;
    char line[256];
    if (std::fgets(line, sizeof line, file))
        std::sscanf(line, format, &version.major, &version.minor, &version.build);
    return version;
}

} // namespace

eUpdateNeed GetUpdateNeed(const CAppceleratorWrapper& cloud) {
    SVersion forced, optional;
    cloud.GetMinForcedOSVersion(&forced.major, &forced.minor, &forced.revision, &forced.build);
    cloud.GetMinOptionalOSVersion(&optional.major, &optional.minor, &optional.revision, &optional.build);
    if (CallsForUpdate(forced))
        return kUpdate_Required;
    return CallsForUpdate(optional) ? kUpdate_Available : kUpdate_None;
}

void RecordUpdateCheck(const CAppceleratorWrapper& cloud) {
    if (GetBuildNumber() < cloud.m_nForcedBuild)
        return;
    g_dwCheckForUpdateTime = GetTimeInSeconds();
    // The exchange stores the new number before SavePlayer runs, and an unchanged number costs no
    // save.
    if (std::exchange(g_nDataBuildNum, cloud.m_nDataBuild) != cloud.m_nDataBuild)
        SavePlayer();
}

eUpdateNeed CheckForUpdate() {
    const JovFileHandle file(std::fopen(CJovFile::GetFileWithDownloadContentPath(kUpdateFile).c_str(), "r"));
    if (!file)
        return kUpdate_None;
    // Each call consumes one line, so "latest=" has to be the first line of the file and "forced="
    // the second; a line in the wrong place matches nothing and leaves -1.
    const SVersion latest = ReadVersionLine(file.get(), "latest=%d.%d,%d");
    const SVersion forced = ReadVersionLine(file.get(), "forced=%d.%d,%d");

    SVersion ours;
    std::sscanf(g_szVersion, "%d.%d,%d", &ours.major, &ours.minor, &ours.build);
    const auto isBelow = [&](const SVersion& other) { return ours.major < other.major || ours.minor < other.minor; };
    if (isBelow(forced))
        return kUpdate_Required;
    return isBelow(latest) ? kUpdate_Available : kUpdate_None;
}
