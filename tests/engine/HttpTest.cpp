/*
 * Runs HttpTransfer against servers on the same machine. Fetch starts a transfer, waits in real
 * time until it is done and hands back its response, which the tests compare with the answer they
 * gave the server and with the requests it recorded.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/net/Http.h"
#include "support/LoopbackServer.h"

namespace engine {
namespace {

using test::AwaitInRealTime;
using test::LoopbackServer;

HttpResponse Fetch(HttpRequest request) {
    HttpTransfer transfer(std::move(request));
    AwaitInRealTime([&] { return transfer.IsDone(); });
    return transfer.Response();
}

TEST(Http, GetsAndPosts) {
    LoopbackServer server({.body = "你好"});
    // Escaping works on the UTF-8 bytes: a space becomes %20, & becomes %26 and é becomes %C3%A9,
    // while ~ stays as it is.
    const HttpResponse got = Fetch({.url = server.Url("/a?q=" + PercentEncoded("a b&é~"))});
    EXPECT_TRUE(got.Succeeded());
    EXPECT_EQ(got.body, "你好");

    server.SetAnswer({.status = 404, .body = "no"});
    // The length is given because a string built from the literal alone would end at its zero
    // byte.
    const std::string bytes("a\0b", 3);
    const HttpResponse posted = Fetch({.url = server.Url("/b"), .body = bytes, .headers = {{"Content-Type", "x/y"}}});
    // A 404 is still an answer, so it counts as an HTTP error and leaves networkError empty.
    EXPECT_TRUE(posted.IsHttpError());
    EXPECT_EQ(posted.networkError, "");

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/a?q=a%20b%26%C3%A9~");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].body, bytes);
    EXPECT_EQ(requests[1].headers.at("Content-Type"), "x/y");
}

TEST(Http, WhatCannotBeFetchedIsANetworkError) {
    const LoopbackServer good({});
    const LoopbackServer slow({.delaySeconds = 60});
    const LoopbackServer endless({.body = std::string(5 << 20, 'x')});
    for (const HttpRequest& request : std::vector<HttpRequest>{
             {.url = ""},
             {.url = "file:///etc/passwd"},
             {.url = LoopbackServer::AbsentUrl()},
             {.url = slow.Url(), .timeoutSeconds = 0.05f},
             {.url = endless.Url()},
             {.url = good.Url(), .headers = {{"Name", "x\r\nOther: y"}}},
         }) {
        const HttpResponse response = Fetch(request);
        EXPECT_NE(response.networkError, "") << request.url;
        EXPECT_TRUE(response.body.empty()) << request.url;
    }
}

TEST(Http, OnlyATrustedCertificateIsAccepted) {
    const LoopbackServer server({.body = "secret"}, LoopbackServer::Scheme::Https);
    EXPECT_FALSE(Fetch({.url = server.Url()}).Succeeded());
    EXPECT_EQ(Fetch({.url = server.Url(), .trustedCertificates = server.CertificateFile()}).body, "secret");
}

TEST(Http, DroppingATransferDoesNotWaitForTheServer) {
    const LoopbackServer server({.delaySeconds = 60});
    std::optional<HttpTransfer> transfer(HttpRequest{.url = server.Url(), .timeoutSeconds = 60});
    // Waiting for the request to be recorded makes sure the transfer is under way when it is
    // dropped. Server and timeout both take 60 seconds, so neither can end it within the 5 allowed
    // below.
    ASSERT_TRUE(AwaitInRealTime([&] { return !server.Requests().empty(); }));
    EXPECT_FALSE(transfer->IsDone());

    const auto start = std::chrono::steady_clock::now();
    transfer.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
}  // namespace engine
