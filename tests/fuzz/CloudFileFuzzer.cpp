// Any text through the cloud client's PARSER. The downloads that it starts all fail, which deletes their targets.
#include "FuzzFolder.h"

#include "services/AppceleratorWrapper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const CFuzzFolder folder;
    const engine::RefPtr<CAppceleratorWrapper> client = new CAppceleratorWrapper;
    client->Init("", 1, 0);
    client->PARSER(folder.WriteInput(data, size).c_str());
    folder.Settle();
    return 0;
}
