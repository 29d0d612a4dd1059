/*
 * Runs each HTTP request on a detached thread of its own through libcurl. The constructor checks
 * the request and either finishes at once with an error or hands it to a worker, which fills in
 * the response and then raises `done`. Caller and thread share one Exchange, so either may let go
 * first; dropping the transfer merely raises `cancelled`, which the thread looks at between short
 * waits.
 */
#include "engine/net/Http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/Error.h"
#include "engine/base/Numbers.h"

namespace engine {
namespace {

constexpr size_t MaxAnswerBytes = 4 << 20;
constexpr long MaxRedirects = 5;
constexpr int CancelCheckMilliseconds = 20;
constexpr std::chrono::milliseconds ExitGrace{250};

/// Shared by a transfer and its thread. The response is the thread's until it is done.
struct Exchange {
    HttpResponse response;
    std::atomic<bool> done = false;
    std::atomic<bool> cancelled = false;
};

/// Nobody joins the threads, because a name lookup cannot be interrupted. At the process's end they get a moment to
/// leave the libraries before those are torn down.
class Workers {
public:
    Workers() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Workers() {
        std::unique_lock lock(tally->mutex);
        tally->changed.wait_for(lock, ExitGrace, [this] { return tally->running == 0; });
    }

    template <class Job>
    void Start(Job job) {
        // Held until the count is raised, so that a quick job cannot lower it first. If the thread
        // cannot be started, nothing has been counted.
        const std::lock_guard lock(tally->mutex);
        // The thread holds its own share of the tally, which may thus outlive Workers. The job
        // must not throw, as that would end the process.
        std::thread([job = std::move(job), tally = tally] {
            job();
            std::unique_lock last(tally->mutex);
            --tally->running;
            tally->changed.notify_all();
        }).detach();
        ++tally->running;
    }

private:
    struct Tally {
        std::mutex mutex;
        std::condition_variable changed;
        int running = 0;
    };
    std::shared_ptr<Tally> tally = std::make_shared<Tally>();
};

template <auto Free>
struct FreeWith {
    void operator()(auto* handle) const { Free(handle); }
};
using HeaderList = std::unique_ptr<curl_slist, FreeWith<curl_slist_free_all>>;

size_t Receive(char* bytes, size_t, size_t count, void* target) {
    std::string& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes libcurl stop with CURLE_WRITE_ERROR, which Perform
    // reports as too long an answer.
    if (body.size() + count > MaxAnswerBytes) return 0;
    body.append(bytes, count);
    return count;
}

/// Why the request cannot be sent, or nothing.
std::string_view FaultOf(const HttpRequest& request) {
    // The length is given because the text would otherwise end at its NUL. A line break would
    // begin another header line, and a NUL would cut the text short in c_str().
    constexpr std::string_view Breaks{"\r\n\0", 3};
    const auto breaksLine = [&](const std::string& text) { return text.find_first_of(Breaks) != std::string::npos; };
    if (request.url.empty()) return "No address";
    if (breaksLine(request.url)) return "Malformed address";
    for (const auto& [name, value] : request.headers) {
        if (breaksLine(name) || breaksLine(value)) return "Malformed header";
    }
    return {};
}

HeaderList HeadersOf(const HttpRequest& request) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) {
        list = curl_slist_append(list, fmt::format("{}: {}", name, value).c_str());
    }
    return HeaderList(list);
}

// The body is not copied by libcurl, so the request must outlive the transfer.
void Configure(CURL* curl, const HttpRequest& request) {
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request that starts on https may not be redirected to plain http.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, request.url.starts_with("https:") ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MaxRedirects);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(ToInt(request.timeoutSeconds * 1000)));
    if (!request.trustedCertificates.empty()) {
        curl_easy_setopt(curl, CURLOPT_CAINFO, request.trustedCertificates.c_str());
        // Otherwise the default directory of certificates would count beside the given file.
        curl_easy_setopt(curl, CURLOPT_CAPATH, nullptr);
    }
    if (request.body) {
        // With the size set, the body may contain NUL bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body->data());
    }
}

CURLcode RunUntilCancelled(CURL* curl, const std::atomic<bool>& cancelled) {
    const std::unique_ptr<CURLM, FreeWith<curl_multi_cleanup>> multi(curl_multi_init());
    curl_multi_add_handle(multi.get(), curl);
    int running = 0;
    // The flag is looked at first, so a transfer dropped early is never begun.
    while (!cancelled && curl_multi_perform(multi.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(multi.get(), nullptr, 0, CancelCheckMilliseconds, nullptr);
    }
    int queued = 0;
    // There is a message only if the transfer ended by itself; without one it counts as aborted.
    // The result is copied before the handle is removed, since the message does not survive that.
    const CURLMsg* outcome = curl_multi_info_read(multi.get(), &queued);
    const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), curl);
    return result;
}

void Perform(const HttpRequest& request, Exchange& exchange) {
    HttpResponse& response = exchange.response;
    // Declared before the handle and so freed after it: libcurl refers to the list without copying
    // it.
    const HeaderList headers = HeadersOf(request);
    const std::unique_ptr<CURL, FreeWith<curl_easy_cleanup>> curl(curl_easy_init());
    Configure(curl.get(), request);
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response.body);

    const CURLcode result = RunUntilCancelled(curl.get(), exchange.cancelled);
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // A status such as 404 also ends here, as a completed transfer.
    if (result == CURLE_OK) return;
    // The general text only: the detailed one may quote an address with a secret in it.
    response.networkError = result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result);
    response.body.clear();
}

}  // namespace

struct HttpTransfer::State {
    std::shared_ptr<Exchange> exchange = std::make_shared<Exchange>();

    // Runs on move assignment too, which thus cancels the transfer that is replaced.
    ~State() { exchange->cancelled = true; }
};

HttpTransfer::HttpTransfer(HttpRequest request) : state(std::make_unique<State>()) {
    if (const std::string_view fault = FaultOf(request); !fault.empty()) {
        state->exchange->response.networkError = fault;
        state->exchange->done = true;
        return;
    }
    static Workers workers;
    workers.Start([request = std::move(request), exchange = state->exchange] {
        Perform(request, *exchange);
        // Must come last: whoever sees it set may read the response without a lock.
        exchange->done = true;
    });
}

// The source is left without a state, and may only be destroyed or assigned to.
HttpTransfer::HttpTransfer(HttpTransfer&&) noexcept = default;
HttpTransfer& HttpTransfer::operator=(HttpTransfer&&) noexcept = default;
HttpTransfer::~HttpTransfer() = default;

bool HttpTransfer::IsDone() { return state->exchange->done; }

const HttpResponse& HttpTransfer::Response() const {
    if (!state->exchange->done) throw Error("The transfer is not done yet");
    return state->exchange->response;
}

std::string PercentEncoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           std::string_view("-._~").find(c) != std::string_view::npos;
        // Works byte by byte: a space becomes %20, and a two-byte UTF-8 letter two escapes.
        // Without the cast a byte above 127 could be formatted as a negative number.
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace engine
