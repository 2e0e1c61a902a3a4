// A framework that has measured its window, with a picture and a font to build from.
#pragma once

#include "framework/core/JovLib.h"
#include "framework/widgets/JovPlace.h"
#include "platform/engine/Director.h"
#include "tests/support/DocumentsFolder.h"
#include "tests/support/Frames.h"
#include "tests/support/SampleAssets.h"

#include <gmock/gmock.h>

class CWidgetTest : public testing::Test {
protected:
    explicit CWidgetTest(int width = kDesignWidth, int height = kDesignHeight) {
        engine::Director::shared().setWindowSize(width, height);
        JovLibInit(kDesignWidth, kDesignHeight);
        m_assets.Picture("box.png", 100, 40);
        m_assets.Font("font.fnt");
        PutOnStage(m_stage);
    }
    ~CWidgetTest() override { engine::Director::shared().clear(); }

    CDocumentsFolder m_documents;
    CSampleAssets m_assets;
    engine::Node* m_stage = engine::Node::create();
};
