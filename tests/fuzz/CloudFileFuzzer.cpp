// Any text through the cloud client's PARSER. The downloads that it starts all fail, which deletes their targets:
// neither the player's file nor one outside the download folder may be among them.
#include <cstdlib>

#include "framework/core/JovLib.h"
#include "framework/core/JovSettings.h"
#include "framework/net/JovHttpClient.h"
#include "services/AppceleratorWrapper.h"
#include "tests/support/DocumentsFolder.h"

namespace {

struct SBench {
    SBench() {
        documents.Write("ud.dat", "player");
        documents.Write("../outside", "stranger");
        JovLibInit(1024, 768);
        JovLib::g_sSettings.cloudUrl = "nowhere://";
    }

    CDocumentsFolder documents;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const SBench bench;
    const engine::RefPtr<CAppceleratorWrapper> client = new CAppceleratorWrapper;
    client->Init("", 1, 0);

    bench.documents.Write("input.txt", {data, data + size});
    client->PARSER(bench.documents.Path("input.txt").c_str());
    CJovHttpClient::getInstance()->waitForTransfers();
    while (CJovHttpClient::getInstance()->hasPendingRequests())
        engine::Scheduler::shared().tick(0);
    engine::Scheduler::shared().tick(0);

    if (!bench.documents.Has("ud.dat") || !bench.documents.Has("../outside"))
        std::abort();
    return 0;
}
