/*
 * Sends an HTTP POST from a routine that checks for the answer once a frame, so the game keeps
 * running meanwhile. `Request` only makes the routine and the caller has to run it. At the end at
 * most one of the two callbacks is called.
 */
#include "platform/sdk/ToolAndroid.h"

#include "engine/net/Http.h"
#include "engine/services/Device.h"
#include "platform/sdk/SdkLog.h"

namespace game::Orvo {
namespace {

constexpr SdkLog TraceHttp("HttpRequest");
constexpr int HttpOk = 200;

// Takes everything by value, since the routine lives on over many frames while its caller's text
// may be gone.
Routine Post(std::string url, std::string body, HttpCallback onSuccess, HttpCallback onError) {
    // The query and both bodies may hold tokens.
    TraceHttp("HttpRequest url = {}     requestParams = ({} bytes)", url.substr(0, url.find('?')), body.size());
    // Has to be read before the next line moves `url` away.
    const bool binary = url.find("postLittleGameData") != url.npos;
    HttpRequest request{.url = std::move(url), .body = std::move(body)};
    request.headers.emplace_back("Content-Type",
                                 binary ? "application/octet-stream" : "application/x-www-form-urlencoded");
    request.trustedCertificates = Services::GetDevice().Setting("trustedCertificates");

    HttpTransfer transfer(std::move(request));
    while (!transfer.IsDone()) co_await NextFrame();

    const HttpResponse& response = transfer.Response();
    if (!response.Succeeded()) {
        TraceHttp("HttpRequest NetworkError response: {}, isHttpError: {}", response.ErrorText(),
                  response.IsHttpError());
        if (onError) onError(response.ErrorText());
        co_return;
    }
    TraceHttp("HttpRequest responseCode:{}   response: ({} bytes)", response.status, response.body.size());
    // A status of 200 with an empty body, or a 204, goes to `onError`, which then gets the body
    // and not an error text.
    const HttpCallback& answer = response.status == HttpOk && !response.body.empty() ? onSuccess : onError;
    if (answer) answer(response.body);
}

}  // namespace

std::optional<Routine> ToolAndroid::Request(TextArg url, TextArg requestParams, HttpCallback onSuccess,
                                            HttpCallback onError) {
    return Post(std::string(url), std::string(requestParams), std::move(onSuccess), std::move(onError));
}

}  // namespace game::Orvo
