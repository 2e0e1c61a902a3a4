// Any records under a good checksum: the load leaves indexes in range, and what loaded can be saved and loaded again.
#include <cstdlib>

#include "state/Globals.h"
#include "state/save/Settings.h"
#include "tests/support/DocumentsFolder.h"
#include "tests/support/SaveBytes.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const CDocumentsFolder documents;
    const std::string records(data, data + size);
    for (const int wordSize : {8, 4}) {
        // A file of narrow words is known by its opening tag.
        documents.Write(kUserDataFile, CSaveBytes(wordSize).Tag(0).Raw(records).File());
        CSettings settings;
        const bool loaded = settings.LoadBinary(kUserDataFile);

        const bool inRange = g_nDenomIndex >= 0 && g_nDenomIndex < kNumDenoms && g_nCurrentPages[kLobby_Slots] >= 0 &&
                             g_nCurrentPages[kLobby_Slots] < GetMaxMenuPages(kLobby_Slots);
        if (!inRange || (loaded && !(settings.SaveBinary(kUserDataFile) && settings.LoadBinary(kUserDataFile))))
            std::abort();
    }
    return 0;
}
