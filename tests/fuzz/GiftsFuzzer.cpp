// Any entries under a good checksum, read as both gift files: the lists stay within their bounds.
#include <cstdlib>

#include "state/Gifts.h"
#include "state/save/GiftFiles.h"
#include "tests/support/DocumentsFolder.h"
#include "tests/support/SaveBytes.h"

template <typename TFile>
void LoadAndSave(const int& count) {
    TFile file;
    if (file.LoadBinary("in.dat", true) && file.SaveBinary("out.dat") && !file.LoadBinary("out.dat", true))
        std::abort();
    if (count < 0 || count > kMaxGifts)
        std::abort();
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const CDocumentsFolder documents;
    documents.Write("in.dat", CSaveBytes().Raw({data, data + size}).File());
    LoadAndSave<cSentGiftsFile>(g_nNumGiftsSent);
    LoadAndSave<cReceivedGiftsFilterFile>(g_nReceivedGiftFilterNum);
    return 0;
}
