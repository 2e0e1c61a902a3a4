// The device functions that concern the engine's window.
#include "framework/core/JovDevice.h"

#include "framework/core/JovFile.h"
#include "framework/core/JovLib.h"
#include "platform/engine/Director.h"
#include "platform/engine/Image.h"
#include "platform/engine/RenderTexture.h"

engine::Size JovGetWinSize() {
    engine::Size size = engine::Director::shared().windowSize();
    // On this model the height is taken from JovLib's content height; the width remains the
    // engine's.
    if (JovLib::g_uModelName == JovLib::kModelKindleFire1stGen)
        size.height = static_cast<float>(JovLib::g_nContentHeight);
    return size;
}

void JovSaveScreenshot(const char* name) {
    const std::string_view extension = CJovFile::GetExt(name);
    engine::Scene* scene = engine::Director::shared().runningScene();
    // Without a running scene, or with another extension, no file is written and the caller is not
    // told.
    if (!scene || (extension != "jpg" && extension != "png"))
        return;
    engine::RenderTexture* picture = engine::RenderTexture::create();
    picture->capture(*scene);
    // Whatever is not "jpg" must be "png" here, because the test above has turned the rest away.
    picture->image().save(CJovFile::GetFileWithDocPath(name),
                          extension == "jpg" ? engine::ImageFormat::Jpeg : engine::ImageFormat::Png);
}
