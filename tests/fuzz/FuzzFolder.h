// The folder that a fuzzer's input is written to, with two files that no input may harm.
#pragma once

#include "framework/core/JovLib.h"
#include "framework/core/JovSettings.h"
#include "framework/net/JovHttpClient.h"
#include "tests/support/DocumentsFolder.h"

#include <cstdlib>

class CFuzzFolder : public CDocumentsFolder {
public:
    static constexpr char kInput[] = "input";

    CFuzzFolder() {
        Write("ud.dat", "player");
        Write("../outside", "stranger");
        JovLibInit(1024, 768);
        JovLib::g_sSettings.cloudUrl = "nowhere://";
    }

    // Answers the file's path.
    std::string WriteInput(const std::uint8_t* data, std::size_t size) const {
        Write(kInput, {data, data + size});
        return Path(kInput);
    }

    // Lets the requests under way end, and then aborts if harm was done.
    void Settle() const {
        CJovHttpClient::getInstance()->waitForTransfers();
        while (CJovHttpClient::getInstance()->hasPendingRequests())
            engine::Scheduler::shared().tick(0);
        engine::Scheduler::shared().tick(0);
        if (Read("ud.dat") != "player" || Read("../outside") != "stranger")
            std::abort();
    }
};
