// The real game for one test, with the baked art and an empty data folder.
#pragma once

#include "tests/support/DocumentsFolder.h"
#include "tools/drive/driver/Driver.h"

#include <gmock/gmock.h>

class CPlayTest : public testing::Test {
protected:
    /// Once in a process, which is why CTest gives each case its own. The data folder is filled in.
    CDriver& Launch(SDriveOptions options = {}) {
        options.game.dataFolder = m_dataFolder;
        std::string error;
        m_driver = CDriver::Launch(options, error);
        if (!m_driver)
            throw std::runtime_error(error);
        return *m_driver;
    }

    CDriver& Game() { return *m_driver; }

    /// Ends the game without saving, and gives its data folder free.
    void Shutdown() { m_driver.reset(); }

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
};
