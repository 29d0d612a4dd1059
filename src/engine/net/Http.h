#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct HttpRequest {
    std::string url;
    /// Makes it a POST.
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;
    float timeoutSeconds = 10;
    /// The file of trusted certificates; empty means the system's. Certificates are always verified.
    std::string trustedCertificates;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;
    /// Why the transfer failed; empty when it completed, whatever the status.
    std::string networkError;

    bool IsHttpError() const { return status >= 400; }
    bool Succeeded() const { return networkError.empty() && !IsHttpError(); }
    /// Of one that did not succeed.
    std::string ErrorText() const { return networkError.empty() ? "HTTP " + std::to_string(status) : networkError; }
};

/// One HTTP or HTTPS exchange in the background. Nothing here blocks, not even dropping it half way. An empty address
/// fails without touching the network.
///
///     HttpTransfer transfer({.url = address});
///     while (!transfer.IsDone()) co_await NextFrame();
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    HttpTransfer(HttpTransfer&&) noexcept;
    HttpTransfer& operator=(HttpTransfer&&) noexcept;
    ~HttpTransfer();

    bool IsDone();
    /// Once it is done.
    const HttpResponse& Response() const;

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Escapes all but letters, digits and "-._~".
std::string PercentEncoded(std::string_view text);

}  // namespace engine
