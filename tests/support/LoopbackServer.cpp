/*
 * Serves one settable answer to GET and POST requests on any path and records what was asked. The
 * constructor binds a port, starts a listening thread and waits until the server runs; from then
 * on State::Serve runs on the server's threads while the test calls SetAnswer and Requests. Both
 * sides share the State, whose mutex guards `answer`, `requests` and `ending`. The destructor cuts
 * delayed answers short before it stops the server and joins the thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/TestWorld.h"

namespace test {
namespace {

constexpr const char* Address = "127.0.0.1";
using Duration = std::chrono::duration<double>;

// The certificate is self-signed: its issuer is its own subject and its own key signs it, so a
// client that is given the written file can verify the server with nothing else. The private key
// is not written.
std::unique_ptr<httplib::Server> MakeSecureServer(const std::string& certificateFile) {
    constexpr long ValidSeconds = 24 * 60 * 60;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> owned(X509_new(), X509_free);
    X509* certificate = owned.get();
    // Valid from a day before now to a day after, so a small clock difference does no harm.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -ValidSeconds);
    X509_gmtime_adj(X509_getm_notAfter(certificate), ValidSeconds);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Address), -1, -1, 0);
    X509_set_issuer_name(certificate, name);
    X509_set_pubkey(certificate, key.get());
    X509_sign(certificate, key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(file.get(), certificate);
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

struct LoopbackServer::State {
    TempFolder folder;
    std::unique_ptr<httplib::Server> server;
    std::string base;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable wake;
    Answer answer;
    std::vector<Request> requests;
    bool ending = false;

    void Serve(const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(mutex);
        // Recorded before the delay, so a test can see a request that is still waiting for its
        // answer. The map keeps one value for a header sent twice.
        requests.push_back(
            {request.method, request.target, request.body, {request.headers.begin(), request.headers.end()}});
        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
        // Waiting releases the mutex, so other requests, SetAnswer and Requests go on meanwhile.
        // This response is already filled in, and a later SetAnswer does not change it.
        wake.wait_for(lock, Duration(answer.delaySeconds), [this] { return ending; });
    }
};

LoopbackServer::LoopbackServer(Answer answer, Scheme scheme) : state(std::make_unique<State>()) {
    // A proxy in the environment could not reach it.
    setenv("no_proxy", Address, 1);
    const bool secure = scheme == Scheme::Https;
    state->answer = std::move(answer);
    state->server = secure ? MakeSecureServer(CertificateFile()) : std::make_unique<httplib::Server>();

    httplib::Server& server = *state->server;
    const auto serve = std::bind_front(&State::Serve, state.get());
    server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve)).set_keep_alive_max_count(1);
    // Binding comes before the thread starts, because the URL needs the port that the system
    // picks.
    state->base = fmt::format("{}://{}:{}", secure ? "https" : "http", Address, server.bind_to_any_port(Address));
    state->thread = std::thread([&server] { server.listen_after_bind(); });
    AwaitInRealTime([&] { return server.is_running(); });
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the lock, so that Serve cannot miss the wake-up between checking `ending` and
        // going to sleep.
        const std::lock_guard lock(state->mutex);
        state->ending = true;
    }
    state->wake.notify_all();
    state->server->stop();
    state->thread.join();
}

void LoopbackServer::SetAnswer(Answer answer) {
    const std::lock_guard lock(state->mutex);
    state->answer = std::move(answer);
}

std::string LoopbackServer::Url(const std::string& path) const { return state->base + path; }
std::string LoopbackServer::CertificateFile() const { return state->folder.Path() / "certificate.pem"; }

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

// Polls before it looks at the clock, so a condition that already holds answers true even with
// `seconds` at 0.
bool AwaitInRealTime(const std::function<bool()>& poll, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + Duration(seconds);
    while (!poll()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace test
