/*
 * Runs an HTTP server on its own thread for as long as the object lives. The constructor registers
 * the handlers and pictures, binds the port and only then starts listening, so the address is
 * known before the thread exists. Handlers run on the server's threads while the test changes the
 * answers from its own, and one mutex guards the feed, the pictures and the recorded query.
 */
#pragma once
// A promotion feed server on 127.0.0.1 and a free port, stopped at scope end. The test sets
// what /api/offers answers; pictures are served under /pic/.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "PngBytes.h"

namespace promotest {

class PromoServer {
public:
    PromoServer() {
        server_.Get("/api/offers", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            lastQuery_ = "platform=" + req.get_param_value("platform") + "&bundle_id=" + req.get_param_value("bundle_id");
            ++feedRequests_;
            res.status = feedStatus_;
            res.set_content(feed_, "application/json");
        });
        // The pattern captures everything after /pic/, slashes included, and that is the key
        // looked up in the map.
        server_.Get(R"(/pic/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex_);
            auto it = pictures_.find(req.matches[1]);
            if (it == pictures_.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "image/png");
        });
        // Takes no lock, so the other routes and the setters stay usable while it waits up to
        // three seconds.
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            // Bounded, and cut short when the test ends.
            for (int i = 0; i < 300 && !stopping_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("[]", "application/json");
        });
        SetPicture("red.png", AsString(MakePng(40, 20, 230, 40, 40)));
        SetPicture("green.png", AsString(MakePng(40, 20, 40, 200, 40)));
        SetPicture("blue.png", AsString(MakePng(40, 20, 40, 40, 230)));
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // Waits at most about a second (500 times 2 ms) for the listener to come up, so that a
        // first request does not arrive too early.
        for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~PromoServer() {
        // Set before stop, so a running /slow handler leaves its loop within about 10 ms and the
        // join is not held up.
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::string Pic(const std::string& name) const { return Base() + "/pic/" + name; }
    // Body and status change under one lock, so no request gets the new body with the old status.
    void SetFeed(std::string body, int status = 200) {
        std::lock_guard<std::mutex> lock(mutex_);
        feed_ = std::move(body);
        feedStatus_ = status;
    }
    void SetPicture(const std::string& name, std::string bytes) {
        std::lock_guard<std::mutex> lock(mutex_);
        pictures_[name] = std::move(bytes);
    }
    std::string LastQuery() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lastQuery_;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::string feed_ = "[]";
    int feedStatus_ = 200;
    int feedRequests_ = 0;
    std::string lastQuery_;
    std::map<std::string, std::string> pictures_;
};

}  // namespace promotest
