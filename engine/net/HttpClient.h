#pragma once
// HTTP GET on a worker thread, results handed back on the main thread.
//
// Requests run concurrently on one worker (libcurl). A finished request waits in a queue until
// the main thread drains it: every frame (an early Update hook, registered on the first request)
// or by calling DeliverCompleted(). Callbacks therefore never run on the worker. Destroying the
// client cancels what is still running without waiting for it and drops undelivered results.
// Use a client from the main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HttpFailure {
    None,
    InvalidUrl,        // not http/https, or a redirect to another scheme
    Timeout,
    TooLarge,          // body over the size limit; the transfer was aborted
    ConnectionFailed,  // refused, unreachable, name not resolved, TLS failure
    HttpStatus,        // the server answered with 4xx/5xx (status and body are kept)
    Cancelled,
    Other,
};

struct HttpRequest {
    std::string url;
    int timeoutMs = 10000;                   // the whole transfer, connecting included
    std::size_t maxBytes = 16 * 1024 * 1024;  // larger bodies are refused
};

struct HttpResponse {
    int status = 0;      // HTTP status code; 0 when no answer arrived
    std::string body;    // raw bytes (text or binary)
    HttpFailure failure = HttpFailure::None;
    std::string error;   // empty on success, else a short description ("timed out after 300 ms")

    bool Ok() const { return failure == HttpFailure::None; }
    std::vector<std::uint8_t> Bytes() const { return {body.begin(), body.end()}; }
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a GET; the callback runs later on the main thread. Returns an id for Cancel.
    // A URL that is not http/https fails without touching the network (still delivered later).
    int Get(HttpRequest request, Callback callback);
    // Convenience for text and binary resources; both deliver the raw body.
    int GetText(const std::string& url, Callback callback) { return Get({url}, std::move(callback)); }
    int GetBytes(const std::string& url, Callback callback) { return Get({url}, std::move(callback)); }

    // Aborts the request; its callback will not run.
    void Cancel(int id);
    // Aborts everything and stops the worker (also done by the destructor).
    void Shutdown();

    // Runs the callbacks of finished requests on the calling thread; returns how many ran.
    int DeliverCompleted();
    // Requests started and not yet delivered (or cancelled).
    int PendingCount() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;  // shared with the frame hook, which must not outlive it
    int hookId_ = 0;
};

}  // namespace engine
