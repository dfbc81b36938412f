/*
 * Runs HttpClient against a real HTTP server on the loopback interface and checks the failure
 * kind, status and body of each answer, and when and on which thread its callback runs. A request
 * is carried out on a worker, while its callback waits until DeliverCompleted or the frame loop's
 * Update phase drains the finished results on the test's own thread. A test that expects an answer
 * therefore has to keep draining after it has sent the request. The waits are polling loops with
 * an upper bound, so a lost answer ends in a failed expectation and not in a hang.
 */
#include <gtest/gtest.h>

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/FrameHooks.h"
#include "engine/net/HttpClient.h"

using engine::HttpClient;
using engine::HttpFailure;
using engine::HttpRequest;
using engine::HttpResponse;

namespace {

// A local server on 127.0.0.1 and a free port, stopped at scope end.
class LocalServer {
public:
    LocalServer() {
        server_.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello, kitchen", "text/plain");
        });
        server_.Get("/bytes", [](const httplib::Request&, httplib::Response& res) {
            // The explicit length 7 keeps the two zero bytes. Built from the bare literal, the
            // string would end before the first of them, after 4 bytes.
            res.set_content(std::string("\x89PNG\0\0\xff", 7), "image/png");
        });
        server_.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such offer", "text/plain");
        });
        server_.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        // No Content-Length: the limit has to be enforced while the body streams in.
        server_.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
            // Offers 20 pieces of 1000 bytes, 20000 in total, far above the 4096 limit used below.
            // A failed write, as when the client hangs up, ends the response early.
            res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
                std::string piece(1000, 'y');
                for (int i = 0; i < 20; ++i)
                    if (!sink.write(piece.data(), piece.size())) return false;
                sink.done();
                return true;
            });
        });
        // Waits up to 300 times 10 ms, about 3 s: much longer than the 300 ms timeout of the "slow
        // server" case, but within the 5 s and 10 s timeouts of the other tests. The flag goes up
        // before the wait, so a test can tell that the request is being handled.
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            slowStarted_ = true;
            // Bounded, and cut short when the test ends.
            for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        server_.Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        server_.Get("/to-text", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        server_.Get("/served", [this](const httplib::Request&, httplib::Response& res) {
            ++served_;
            res.set_content("ok", "text/plain");
        });
        // Binding happens before the thread starts, so port_ is final and Url() usable once the
        // constructor returns. listen_after_bind blocks until stop(), hence the separate thread.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~LocalServer() {
        // The order matters: the flag first frees a sleeping /slow handler, then stop() ends the
        // listening call, and the join waits for the thread that still uses server_. Destroying a
        // std::thread that was not joined would terminate the program.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    int Served() const { return served_; }
    bool SlowStarted() const { return slowStarted_; }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    // Atomic because the server's handler threads and the test's thread share these three.
    std::atomic<bool> stopping_{false};
    std::atomic<bool> slowStarted_{false};
    std::atomic<int> served_{0};
};

// A port nobody listens on: bound once by us, then released.
int UnusedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // The braces leave sin_port at 0, which asks the system to pick a free port; getsockname reads
    // back which one it was.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

// Drains until `count` callbacks ran (bounded: gives up after a few seconds).
void DrainUntil(HttpClient& client, const int& ran, int count) {
    // At most 1000 rounds of 10 ms. The callbacks raise `ran` inside DeliverCompleted, on this
    // same thread, so a plain int is enough.
    for (int i = 0; i < 1000 && ran < count; ++i) {
        client.DeliverCompleted();
        if (ran < count) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Turns the asynchronous Get into a blocking call: it sends the request and drains until the
// callback has copied the answer out. If none comes, the expectation is recorded as failed and a
// default response is returned.
HttpResponse Fetch(HttpClient& client, HttpRequest request) {
    HttpResponse result;
    int ran = 0;
    client.Get(std::move(request), [&](const HttpResponse& r) {
        result = r;
        ++ran;
    });
    DrainUntil(client, ran, 1);
    EXPECT_EQ(ran, 1) << "no answer delivered";
    return result;
}

TEST(HttpClient, OutcomesOfOneGet) {
    LocalServer server;
    HttpClient client;
    // A request is given as {url, timeout in ms, body limit in bytes}, with defaults for what is
    // left out. The status is 0 if no response came, else the server's code even when the result
    // is a failure: 302 for the refused redirect, 200 for an oversized body. An oversized body is
    // dropped whole, not cut at the limit: 5000 bytes pass with limit 5000 and give an empty body
    // with 4999.
    struct Case {
        const char* name;
        HttpRequest request;
        HttpFailure failure;
        int status;
        std::string body;
    } cases[] = {
        {"text", {server.Url("/text")}, HttpFailure::None, 200, "hello, kitchen"},
        {"bytes", {server.Url("/bytes")}, HttpFailure::None, 200, std::string("\x89PNG\0\0\xff", 7)},
        {"redirect within http", {server.Url("/to-text")}, HttpFailure::None, 200, "hello, kitchen"},
        {"not found keeps status and body", {server.Url("/missing")}, HttpFailure::HttpStatus, 404, "no such offer"},
        {"exactly at the limit", {server.Url("/big"), 10000, 5000}, HttpFailure::None, 200, std::string(5000, 'x')},
        {"over the limit", {server.Url("/big"), 10000, 4999}, HttpFailure::TooLarge, 200, ""},
        {"over the limit, streamed", {server.Url("/big-chunked"), 10000, 4096}, HttpFailure::TooLarge, 200, ""},
        {"slow server", {server.Url("/slow"), 300}, HttpFailure::Timeout, 0, ""},
        {"redirect to file:", {server.Url("/to-file")}, HttpFailure::InvalidUrl, 302, ""},
        {"connection refused", {"http://127.0.0.1:" + std::to_string(UnusedPort()) + "/x"},
         HttpFailure::ConnectionFailed, 0, ""},
        {"scheme not http", {"file:///etc/passwd"}, HttpFailure::InvalidUrl, 0, ""},
        {"no scheme", {"127.0.0.1/text"}, HttpFailure::InvalidUrl, 0, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpResponse r = Fetch(client, c.request);
        EXPECT_EQ(r.failure, c.failure) << r.error;
        EXPECT_EQ(r.Ok(), c.failure == HttpFailure::None);
        // A failure has to carry a message and a success must not.
        EXPECT_EQ(r.error.empty(), r.Ok()) << r.error;
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.body, c.body);
    }
    EXPECT_EQ(client.PendingCount(), 0);
}

TEST(HttpClient, ResultsArriveOnlyWhenTheMainThreadDrains) {
    LocalServer server;
    HttpClient client;
    const auto mainThread = std::this_thread::get_id();
    int ran = 0;
    std::thread::id callbackThread;
    client.GetText(server.Url("/served"), [&](const HttpResponse& r) {
        EXPECT_TRUE(r.Ok()) << r.error;
        callbackThread = std::this_thread::get_id();
        ++ran;
    });
    for (int i = 0; i < 500 && server.Served() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(server.Served(), 1);
    // The server counts the request before its answer is sent, so the worker gets another 100 ms
    // to receive it. Nothing has drained yet, and a finished but undelivered request still counts
    // as pending.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(ran, 0);  // finished on the worker, still waiting for the main thread
    EXPECT_EQ(client.PendingCount(), 1);

    // The frame loop's Update phase drains the queue.
    for (int i = 0; i < 500 && ran == 0; ++i) {
        // Nothing here calls DeliverCompleted: a living client has to be reached through the frame
        // hooks alone.
        engine::FrameHooks::Run(engine::FramePhase::Update, 1 / 60.0f);
        if (ran == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(callbackThread, mainThread);
    EXPECT_EQ(client.DeliverCompleted(), 0);  // delivered once only
    EXPECT_EQ(client.PendingCount(), 0);
}

TEST(HttpClient, SeveralRequestsRunSideBySide) {
    LocalServer server;
    HttpClient client;
    // `ok` leaves out the slow request. If the client worked strictly in order, the slow answer
    // would be among the first five, so either `ok` would stop at 4 or nothing would be left
    // pending.
    int ran = 0, ok = 0;
    // The slow one must not hold up the others.
    client.Get({server.Url("/slow"), 5000}, [&](const HttpResponse&) { ++ran; });
    for (int i = 0; i < 5; ++i)
        client.GetText(server.Url("/text"), [&](const HttpResponse& r) {
            ++ran;
            ok += r.Ok();
        });
    DrainUntil(client, ran, 5);
    EXPECT_EQ(ok, 5);
    EXPECT_EQ(client.PendingCount(), 1);
}

TEST(HttpClient, CancelledRequestNeverCallsBack) {
    LocalServer server;
    HttpClient client;
    int cancelledRan = 0, otherRan = 0;
    // Two moments of cancelling are covered: this request while the server is still busy with it,
    // the next one after its result has come in. Both callbacks share one counter, which has to
    // stay 0.
    int id = client.Get({server.Url("/slow"), 5000}, [&](const HttpResponse&) { ++cancelledRan; });
    int finishedId = client.GetText(server.Url("/text"), [&](const HttpResponse&) { ++cancelledRan; });
    // Sent last, so its arrival at the server serves as a sign that /text has had time to finish.
    client.GetText(server.Url("/served"), [&](const HttpResponse&) { ++otherRan; });
    client.Cancel(id);
    // Wait until the second one has finished on the worker, then cancel it before delivery.
    for (int i = 0; i < 500 && server.Served() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    client.Cancel(finishedId);
    DrainUntil(client, otherRan, 1);
    EXPECT_EQ(otherRan, 1);
    EXPECT_EQ(cancelledRan, 0);
    EXPECT_EQ(client.PendingCount(), 0);
    client.Cancel(12345);  // unknown ids are ignored
}

TEST(HttpClient, ShutdownWithRequestsInFlightReturnsAndDropsCallbacks) {
    LocalServer server;
    int ran = 0;
    {
        HttpClient client;
        client.Get({server.Url("/slow"), 10000}, [&](const HttpResponse&) { ++ran; });
        // Waits until the handler runs, so that Shutdown really meets a request in flight.
        for (int i = 0; i < 500 && !server.SlowStarted(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        client.Shutdown();
        // After Shutdown a new request is turned down with id 0 and its callback is dropped.
        EXPECT_EQ(client.Get({server.Url("/text")}, [&](const HttpResponse&) { ++ran; }), 0);
        EXPECT_EQ(client.DeliverCompleted(), 0);
    }  // the destructor after Shutdown is fine too
    // The client is gone by now; a hook it had left behind would run on a destroyed object.
    engine::FrameHooks::Run(engine::FramePhase::Update, 1 / 60.0f);
    EXPECT_EQ(ran, 0);
}

TEST(HttpClient, CallbackMayDestroyTheClient) {
    LocalServer server;
    auto client = std::make_unique<HttpClient>();
    int ran = 0;
    // Two requests, so that a second result can be waiting when the first callback destroys the
    // client. Delivery must then stop without touching the client again.
    for (int i = 0; i < 2; ++i)
        client->GetText(server.Url("/text"), [&](const HttpResponse&) {
            ++ran;
            client.reset();
        });
    for (int i = 0; i < 500 && ran == 0; ++i) {
        engine::FrameHooks::Run(engine::FramePhase::Update, 1 / 60.0f);
        if (ran == 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(ran, 1);  // the second result went with its client
    EXPECT_EQ(client, nullptr);
    engine::FrameHooks::Run(engine::FramePhase::Update, 1 / 60.0f);
}

}  // namespace
