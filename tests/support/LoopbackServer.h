#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace test {

/// A real HTTP server on a free port of this machine, on its own threads.
///
///     LoopbackServer server({.body = "42"});
///     HttpTransfer transfer({.url = server.Url("/answer")});
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path with its query.
        std::string target;
        std::string body;
        std::map<std::string, std::string> headers;
    };
    struct Answer {
        int status = 200;
        std::string body;
        /// Real time; cut short when the server ends.
        double delaySeconds = 0;
    };
    /// A secure server has a certificate of its own making, which only `CertificateFile` vouches for.
    enum class Scheme { Http, Https };

    explicit LoopbackServer(Answer answer, Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    /// For every request from now on.
    void SetAnswer(Answer answer);
    std::string Url(const std::string& path = "") const;
    std::string CertificateFile() const;
    std::vector<Request> Requests() const;

    /// An address on which nobody listens.
    static std::string AbsentUrl() { return "http://127.0.0.1:1"; }

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Calls `poll` until it answers true, with short sleeps of real time between. Answers false when the time is up.
bool AwaitInRealTime(const std::function<bool()>& poll, double seconds = 20);

}  // namespace test
