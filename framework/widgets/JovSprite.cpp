/*
 * Makes sprites from files, sheet frames, textures, downloads or a plain colour. The loaders that
 * take a name or URL clear the last-error slot first and leave the name there through FailToLoad
 * if they fail. A sprite made from a loaded picture adds its texture's size to a global total
 * through CountMemory, and the destructor takes the same amount off. A download passes from Fetch
 * to initWithUrl, which checks the bytes before making a texture of them.
 */
#include "framework/widgets/JovSprite.h"

#include "framework/core/JovDebug.h"
#include "framework/core/JovFile.h"
#include "framework/core/JovLib.h"
#include "framework/widgets/JovLayout.h"
#include "platform/engine/Image.h"

#include <curl/curl.h>

#include <memory>

namespace {

constexpr int kLoadError = 1;
constexpr size_t kLargestDownload = 32 << 20;

size_t WriteMemoryCallback(const char* data, size_t size, size_t count, void* userData) {
    auto& bytes = *static_cast<engine::Bytes*>(userData);
    // Compares with the room left, which cannot go below zero because each chunk passes this test
    // before it is added. With 100 bytes left, a chunk of 101 is refused; returning 0 for it makes
    // libcurl abort, so Fetch answers nothing.
    if (size * count > kLargestDownload - bytes.size()) {
        JovDebugLog("WriteMemoryCallback  not enough memory (realloc returned NULL)");
        return 0;
    }
    bytes.insert(bytes.end(), data, data + size * count);
    return size * count;
}

std::optional<engine::Bytes> Fetch(const char* url) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl)
        return std::nullopt;
    engine::Bytes bytes;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url);
    // Keeps other schemes that libcurl knows, such as file, from being used.
    curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl.get(), CURLOPT_USERAGENT, "libcurl-agent/1.0");
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, WriteMemoryCallback);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &bytes);
    // An HTTP error status still counts as CURLE_OK, as CURLOPT_FAILONERROR is not set. The body
    // of an error page is left for initWithUrl to reject as no picture.
    if (curl_easy_perform(curl.get()) != CURLE_OK)
        return std::nullopt;
    return bytes;
}

engine::ImageFormat FormatNamedBy(const char* url) {
    const std::string_view extension = CJovFile::GetExt(url);
    // Only the start is compared, so "jpg?w=64" would still mean JPEG. Whatever is not JPEG is
    // expected to be PNG.
    const bool isJpeg = extension.starts_with("jpg") || extension.starts_with("jpeg");
    return isJpeg ? engine::ImageFormat::Jpeg : engine::ImageFormat::Png;
}

} // namespace

CJovSprite* CJovSprite::create(const char* file) {
    JovSetLastError(0, nullptr);
    CJovSprite* sprite = createWithTexture(file ? engine::Texture::load(file) : nullptr);
    return sprite ? sprite : FailToLoad(file);
}

CJovSprite* CJovSprite::createWithSpriteFrameName(const char* name) {
    JovSetLastError(0, nullptr);
    const engine::SpriteFrame* frame = name ? engine::SpriteFrame::find(name) : nullptr;
    if (!frame)
        return FailToLoad(name);
    auto* sprite = engine::make<CJovSprite>();
    sprite->setSpriteFrame(frame);
    sprite->CountMemory();
    return sprite;
}

CJovSprite* CJovSprite::createWithTexture(engine::Texture* texture) {
    // Leaves the last-error slot alone, since there is no name to report; create() fills it in.
    if (!texture)
        return nullptr;
    auto* sprite = engine::make<CJovSprite>();
    sprite->setTexture(texture);
    sprite->CountMemory();
    return sprite;
}

CJovSprite* CJovSprite::createWithUrl(const char* url) {
    JovSetLastError(0, nullptr);
    auto* sprite = engine::make<CJovSprite>();
    if (!sprite->initWithUrl(url))
        return FailToLoad(url);
    sprite->CountMemory();
    return sprite;
}

CJovSprite* CJovSprite::CreateTexture(int x, int y, int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    auto* sprite = engine::make<CJovSprite>();
    sprite->setTexture(engine::Texture::white());
    // The size is scaled here, not through the node's scale: 100 by 50 with common scales of 2 and
    // 1.5 gives 200 by 75. CountMemory is not called, so the destructor takes nothing off.
    sprite->setTextureRect({0, 0, w * JovLib::g_fCommonScaleX, h * JovLib::g_fCommonScaleY});
    sprite->setColor({r, g, b});
    sprite->setOpacity(a);
    JovSetNodePosAnchor(sprite, x, y, 0, 1);
    return sprite;
}

bool CJovSprite::initWithUrl(const char* url) {
    auto bytes = url ? Fetch(url) : std::nullopt;
    const auto picture = bytes ? engine::Image::inspect(*bytes) : std::nullopt;
    // A null URL or failed download stops at the first test, before the URL is read. A PNG behind
    // a ".jpg" address is refused too.
    if (!picture || picture->format != FormatNamedBy(url))
        return false;
    setTexture(engine::Texture::create(std::move(*bytes)));
    return true;
}

int CJovSprite::GetMemoryUsage() const {
    return texture() ? texture()->width() * texture()->height() * JovGetBPP(texture()->pixelFormat()) : 0;
}

CJovSprite::~CJovSprite() {
    // Uses the stored amount, as the texture may have changed since it was counted.
    JovLib::g_dwTextureMemory -= m_countedMemory;
}

void CJovSprite::CountMemory() {
    // Call it once per sprite, after the texture is set: a second call would overwrite the first
    // amount, which would then never be taken off. Sprites that share a texture each count it in
    // full.
    m_countedMemory = GetMemoryUsage();
    JovLib::g_dwTextureMemory += m_countedMemory;
}

// Returning nullptr_t lets callers return the result as any pointer type, as
// CJovSpriteSheet::create does.
std::nullptr_t CJovSprite::FailToLoad(const char* name) {
    JovSetLastError(kLoadError, name);
    return nullptr;
}
