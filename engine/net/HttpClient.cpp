/*
 * Runs HTTP requests on one worker thread and hands the results to callbacks from a frame hook or
 * DeliverCompleted. A job goes from incoming to the worker's running map, then to completed, and
 * is delivered from there; one that cannot start goes to completed without a transfer. pending
 * holds the ids still owed a delivery: Cancel and Stop take ids out, and Complete and Deliver
 * check it before passing a job on. The mutex guards these queues, while transfers and response
 * callbacks run without it.
 */
#include "engine/net/HttpClient.h"


#include <cstdlib>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpUrl.h"

namespace engine {
namespace {

constexpr const char* kReporter = "HttpClient";
constexpr int kDefaultTimeoutMs = 10000;
// Delivered right after input, so a result is seen by this frame's game logic.
constexpr int kDeliveryOrder = FrameOrder::Input + 10;

// Only asked once a request needs the network; the library is open for good after that.
const CurlLibrary& Curl() { return *CurlLibrary::Get(); }

// Loopback never goes through a proxy (the user's own exceptions are kept).
std::string NoProxyList() {
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"})
        if (const char* v = std::getenv(name); v && *v) return list + "," + v;
    return list;
}

// libcurl keeps raw pointers to the job and its errorBuffer during a transfer, so a Job must not
// change address. It is held by unique_ptr throughout, and moving that pointer between queues
// leaves the Job in place.
struct Job {
    int id = 0;
    HttpRequest request;
    HttpClient::Callback callback;
    HttpResponse response;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

// Called by libcurl for each piece of the body, on the worker thread. With maxBytes 1000 and 900
// bytes held, 100 more are accepted, while 200 more set tooLarge and abort; Finish reads that flag
// to tell this abort from other write errors.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* job = static_cast<Job*>(user);
    const size_t length = size * count;
    if (job->response.body.size() + length > job->request.maxBytes) {
        job->tooLarge = true;
        return 0;  // a short write aborts the transfer
    }
    job->response.body.append(data, length);
    return length;
}

void Fail(HttpResponse& r, HttpFailure failure, std::string error, bool keepBody = false) {
    r.failure = failure;
    r.error = std::move(error);
    if (!keepBody) r.body.clear();
}

void Finish(Job& job, CURL* easy, CURLcode result) {
    HttpResponse& r = job.response;
    // Must be a long, as curl_easy_getinfo writes one through the pointer. It stays 0 when no
    // response arrived.
    long code = 0;
    Curl().easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    r.status = static_cast<int>(code);
    // The buffer, when libcurl filled it, is more specific than the generic text for the code.
    const std::string detail = job.errorBuffer[0] ? job.errorBuffer : Curl().easy_strerror(result);
    switch (result) {
    case CURLE_OK:
        // libcurl treats a 404 as a successful transfer unless told otherwise, so the status is
        // judged here. The body is kept, since an error page may explain the failure.
        if (code >= 400) Fail(r, HttpFailure::HttpStatus, "HTTP " + std::to_string(code), true);
        break;
    case CURLE_OPERATION_TIMEDOUT:
        Fail(r, HttpFailure::Timeout, "timed out after " + std::to_string(job.request.timeoutMs) + " ms");
        break;
    case CURLE_FILESIZE_EXCEEDED:
    case CURLE_WRITE_ERROR:
        if (result == CURLE_FILESIZE_EXCEEDED || job.tooLarge)
            Fail(r, HttpFailure::TooLarge, "response larger than " + std::to_string(job.request.maxBytes) + " bytes");
        else
            Fail(r, HttpFailure::Other, detail);
        break;
    case CURLE_UNSUPPORTED_PROTOCOL:
        Fail(r, HttpFailure::InvalidUrl, "refused scheme: " + detail);
        break;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        Fail(r, HttpFailure::ConnectionFailed, "connection failed: " + detail);
        break;
    default:
        Fail(r, HttpFailure::Other, detail);
        break;
    }
}

CURL* MakeEasy(Job& job, const std::string& noProxy) {
    CURL* easy = Curl().easy_init();
    if (!easy) return nullptr;
    // A timeout of 0 or less becomes 10000, because libcurl would read 0 as no limit. The value is
    // written back so that the message in Finish names the limit really used.
    const long timeout = job.request.timeoutMs > 0 ? job.request.timeoutMs : kDefaultTimeoutMs;
    job.request.timeoutMs = static_cast<int>(timeout);
    Curl().easy_setopt(easy, CURLOPT_URL, job.request.url.c_str());
    Curl().easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    Curl().easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // The L suffixes matter: curl_easy_setopt is variadic and reads a long for these options.
    Curl().easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    Curl().easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    Curl().easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeout);
    Curl().easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeout);
    // Keeps libcurl from using signals for its timeouts, which does not work well off the main
    // thread.
    Curl().easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    Curl().easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str());
    Curl().easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    Curl().easy_setopt(easy, CURLOPT_USERAGENT, "LittleDishes/1.0");
    // Refuses a body whose announced size is too large before it is read; WriteBody covers sizes
    // that were not announced.
    Curl().easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(job.request.maxBytes));
    Curl().easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
    Curl().easy_setopt(easy, CURLOPT_WRITEDATA, &job);
    Curl().easy_setopt(easy, CURLOPT_ERRORBUFFER, job.errorBuffer);
    return easy;
}

}  // namespace

struct HttpClient::Impl {
    std::mutex mutex;
    // Guarded by mutex.
    std::vector<std::unique_ptr<Job>> incoming;
    std::vector<int> cancelled;
    std::deque<std::unique_ptr<Job>> completed;
    std::set<int> pending;  // started, neither delivered nor cancelled
    // Stop sets both flags and nothing clears them: stopping ends the worker's loop, closed makes
    // Get refuse and Deliver skip.
    bool stopping = false;
    bool closed = false;
    int nextId = 1;

    // Null until the first request that needs the network; Get creates it just before the worker.
    CURLM* multi = nullptr;
    std::thread worker;
    std::string noProxy = NoProxyList();

    ~Impl() {
        // The worker has to be joined first, as it uses multi until it ends.
        Stop();
        if (multi) Curl().multi_cleanup(multi);
    }

    void Stop() {
        // Dropped callbacks are destroyed outside the lock: they may own anything.
        std::vector<std::unique_ptr<Job>> droppedIncoming;
        std::deque<std::unique_ptr<Job>> droppedCompleted;
        {
            std::lock_guard lock(mutex);
            stopping = true;
            closed = true;
            // Only queued and finished jobs are taken here; those in transfer belong to the
            // worker, which drops them as it leaves Run. A second Stop finds empty queues and no
            // worker to join.
            droppedIncoming.swap(incoming);
            droppedCompleted.swap(completed);
            pending.clear();
        }
        // Outside the lock, because the worker needs the mutex to see stopping or to finish a
        // Complete; joining while holding it would deadlock. The wakeup cuts the worker's poll
        // short.
        if (worker.joinable()) {
            Curl().multi_wakeup(multi);
            worker.join();
        }
    }

    void Complete(std::unique_ptr<Job> job) {
        std::lock_guard lock(mutex);
        // A job cancelled during its transfer is no longer pending, so its result is discarded.
        if (pending.count(job->id)) completed.push_back(std::move(job));
    }

    // Worker thread: the only user of `multi` apart from curl_multi_wakeup.
    void Run() {
        // Keyed by handle, since that is how curl_multi_info_read names a finished transfer.
        std::map<CURL*, std::unique_ptr<Job>> running;
        auto drop = [&](std::map<CURL*, std::unique_ptr<Job>>::iterator it) {
            // The order is needed: libcurl wants a handle removed from multi before its cleanup,
            // and the job that the handle points into goes last.
            Curl().multi_remove_handle(multi, it->first);
            Curl().easy_cleanup(it->first);
            return running.erase(it);
        };
        for (;;) {
            std::vector<std::unique_ptr<Job>> fresh;
            std::vector<int> cancels;
            {
                std::lock_guard lock(mutex);
                if (stopping) break;
                // Swapping keeps the lock short, so Get and Cancel do not wait for transfer work.
                fresh.swap(incoming);
                cancels.swap(cancelled);
            }
            for (auto& job : fresh) {
                CURL* easy = MakeEasy(*job, noProxy);
                if (!easy || Curl().multi_add_handle(multi, easy) != CURLM_OK) {
                    // This handle never joined multi, so it is cleaned up directly instead of
                    // through drop.
                    if (easy) Curl().easy_cleanup(easy);
                    Fail(job->response, HttpFailure::Other, "could not start the request");
                    Complete(std::move(job));
                    continue;
                }
                running.emplace(easy, std::move(job));
            }
            // An id without a match is harmless: its job had finished, or Cancel had already taken
            // it out of incoming.
            for (int id : cancels)
                for (auto it = running.begin(); it != running.end(); ++it)
                    if (it->second->id == id) {
                        drop(it);
                        break;
                    }
            int stillRunning = 0;
            Curl().multi_perform(multi, &stillRunning);
            int queued = 0;
            while (CURLMsg* msg = Curl().multi_info_read(multi, &queued)) {
                if (msg->msg != CURLMSG_DONE) continue;
                auto it = running.find(msg->easy_handle);
                if (it == running.end()) continue;
                // Reads the result before drop, because removing the handle invalidates msg.
                Finish(*it->second, it->first, msg->data.result);
                // Taken out first, as drop erases the map entry and would destroy the job with it.
                std::unique_ptr<Job> job = std::move(it->second);
                drop(it);
                Complete(std::move(job));
            }
            // Sleeps until there is socket activity or a wakeup, for at most a second. A wakeup
            // sent just before the poll still ends it, so a job queued after the swap above is not
            // left waiting.
            Curl().multi_poll(multi, nullptr, 0, 1000, nullptr);
        }
        while (!running.empty()) drop(running.begin());
    }

    // Main thread. Holds `self` so a callback may destroy the client.
    static int Deliver(const std::shared_ptr<Impl>& self) {
        std::deque<std::unique_ptr<Job>> batch;
        {
            std::lock_guard lock(self->mutex);
            // Taken out as a batch so callbacks run unlocked: they may call Get or Cancel, which
            // lock this same mutex.
            batch.swap(self->completed);
        }
        int delivered = 0;
        for (auto& job : batch) {
            {
                std::lock_guard lock(self->mutex);
                // A callback earlier in this batch may have cancelled this one or closed the client.
                if (self->closed || !self->pending.erase(job->id)) continue;
            }
            ++delivered;
            if (!job->callback) continue;
            // A handler throwing a std::exception is logged, and the rest of the batch is still
            // delivered.
            try {
                job->callback(job->response);
            } catch (const std::exception& e) {
                Log::Error(kReporter, "Response handler for " + SanitizeUrlForLog(job->request.url) +
                                          " threw: " + e.what());
            }
        }
        return delivered;
    }
};

HttpClient::HttpClient() : impl_(std::make_shared<Impl>()) {}

HttpClient::~HttpClient() {
    // Removed before Stop, so the frame loop no longer calls into this client.
    if (hookId_) FrameHooks::Remove(hookId_);
    impl_->Stop();
}

int HttpClient::Get(HttpRequest request, Callback callback) {
    if (!hookId_) {
        // A weak pointer, so the hook alone does not keep Impl alive. While it runs, the locked
        // pointer holds Impl even if a callback destroys the client.
        std::weak_ptr<Impl> weak = impl_;
        hookId_ = FrameHooks::Add(FramePhase::Update, kDeliveryOrder, [weak](float) {
            if (auto impl = weak.lock()) Impl::Deliver(impl);
        });
    }
    // Prepared before locking, since the first CurlLibrary::Get may spend time loading the
    // library.
    auto job = std::make_unique<Job>();
    job->request = std::move(request);
    job->callback = std::move(callback);
    bool valid = IsHttpUrl(job->request.url);
    if (!valid) {
        Fail(job->response, HttpFailure::InvalidUrl, "not an http or https link: " + SanitizeUrlForLog(job->request.url));
    } else if (!CurlLibrary::Get()) {
        valid = false;
        Fail(job->response, HttpFailure::Other, "no HTTP client library on this system");
    }

    std::lock_guard lock(impl_->mutex);
    // Ids start at 1, so 0 cannot be mistaken for a request.
    if (impl_->closed) return 0;  // shut down: nothing will run
    const int id = impl_->nextId++;
    job->id = id;
    impl_->pending.insert(id);
    if (!valid) {
        // Even an immediate failure waits for a delivery, so the callback does not run inside Get.
        impl_->completed.push_back(std::move(job));
        return id;
    }
    impl_->incoming.push_back(std::move(job));
    if (!impl_->worker.joinable()) {
        // Both multi and the queued job are in place before the thread starts, and the worker
        // cannot read the queue until this function releases the lock.
        impl_->multi = Curl().multi_init();
        // A raw pointer is enough, because ~Impl joins the worker; a shared one held by the thread
        // would keep Impl from being destroyed.
        impl_->worker = std::thread([impl = impl_.get()] { impl->Run(); });
    } else {
        Curl().multi_wakeup(impl_->multi);
    }
    return id;
}

void HttpClient::Cancel(int id) {
    std::lock_guard lock(impl_->mutex);
    // Unknown, delivered and already cancelled ids all end here, so repeated calls do nothing.
    if (!impl_->pending.erase(id)) return;
    // The job may be in transfer, where only the worker can reach it; the two searches below cover
    // the places where it is still queued.
    impl_->cancelled.push_back(id);
    for (auto it = impl_->completed.begin(); it != impl_->completed.end(); ++it)
        if ((*it)->id == id) {
            impl_->completed.erase(it);
            break;
        }
    for (auto it = impl_->incoming.begin(); it != impl_->incoming.end(); ++it)
        if ((*it)->id == id) {
            impl_->incoming.erase(it);
            break;
        }
    if (impl_->multi) Curl().multi_wakeup(impl_->multi);
}

// Ids still pending get no callback after this, and later calls to Get return 0.
void HttpClient::Shutdown() { impl_->Stop(); }

int HttpClient::DeliverCompleted() { return Impl::Deliver(impl_); }

int HttpClient::PendingCount() const {
    std::lock_guard lock(impl_->mutex);
    // Failed requests awaiting delivery count as well; a cancelled one stops counting at once,
    // even while its transfer is still being dropped.
    return static_cast<int>(impl_->pending.size());
}

}  // namespace engine
