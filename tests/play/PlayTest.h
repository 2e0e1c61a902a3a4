// The real game for one test, with the baked art and an empty data folder.
#pragma once

#include "host/desktop/cloud/LocalCloud.h"
#include "tests/support/DocumentsFolder.h"
#include "tools/drive/driver/Driver.h"

#include <gmock/gmock.h>

class CPlayTest : public testing::Test {
protected:
    static constexpr int kSecond = 60; // frames

    // Once in a process, which is why CTest gives each case its own. The data folder is filled in.
    CDriver& Launch(SDriveOptions options = {}) {
        options.game.dataFolder = m_dataFolder;
        std::string error;
        m_driver = CDriver::Launch(options, error);
        if (!m_driver)
            throw std::runtime_error(error);
        return *m_driver;
    }

    CDriver& Game() { return *m_driver; }

    // Ends the game without saving, and gives its data folder free.
    void Shutdown() { m_driver.reset(); }

    bool PressWhenOffered(std::string_view button, int limit = 60 * kSecond) {
        return Game().Until([=] { return stage::Offers(button); }, limit) && Game().Press(button);
    }

    // Answers the address of a cloud that serves only what Publish has put there.
    std::string StartOwnCloud() {
        m_ownCloud = std::make_unique<CLocalCloud>(m_documents.Path("../cloud"));
        if (!m_ownCloud->Start())
            throw std::runtime_error("no port for the cloud");
        return m_ownCloud->GetUrl();
    }

    void Publish(const std::string& name, const std::string& bytes) { m_documents.Write("../cloud/" + name, bytes); }

    void TearDown() override {
        if (!m_expectsMissingFiles) {
            const std::span<const std::string> missing = engine::files::missing();
            EXPECT_THAT(std::vector(missing.begin(), missing.end()), testing::IsEmpty());
        }
    }

    CDocumentsFolder m_documents;
    const std::string m_dataFolder = engine::files::writablePath();
    bool m_expectsMissingFiles = false;

private:
    std::unique_ptr<CDriver> m_driver;
    std::unique_ptr<CLocalCloud> m_ownCloud;
};
