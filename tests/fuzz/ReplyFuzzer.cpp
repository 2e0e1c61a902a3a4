// Any text as the answer to a file query. Nothing is fetched: the file that it names is only opened for writing.
#include "FuzzFolder.h"

#include "framework/net/JovNetDownload.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const CFuzzFolder folder;
    JovLib::g_bCurlValid = false;

    const engine::RefPtr<CJovHttpResponse> response = new CJovHttpResponse(new CJovHttpRequest);
    response->m_request->m_type = kJovHttp_Get;
    response->m_code = kJovHttpOk;
    response->m_body.assign(data, data + size);
    const engine::RefPtr<CJovNetDownload> download = new CJovNetDownload;
    download->HttpResponseCallback(nullptr, response);
    folder.Settle();
    return 0;
}
