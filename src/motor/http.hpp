// HTTP(S) requests on libcurl's multi interface, pumped once a frame on the main thread, and their awaitable.
#pragma once

#include "motor/scene_tree.hpp"
#include "motor/task.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace motor {

// Network replies are handed out before the timers run, so a reply and a time-out of the same frame resolve
// in a fixed order.
constexpr int PHASE_NETWORK = 50;

struct HttpRequest
{
    // "GET" or "POST"; a GET carries no body.
    std::string method = "GET";
    std::string url;
    // Whole header lines ("Name: value"), sent in this order. Lines with line breaks are refused.
    std::vector<std::string> headers;
    std::string body;
    double timeout_seconds = 8.0;
    std::size_t max_body_bytes = 8u * 1024u * 1024u;
};

enum class HttpFailure {
    none,           // a reply arrived (any status)
    not_started,    // the request could not be made (bad URL, no tree, refused header)
    connection,     // no connection, reset, truncated or unreadable reply
    timeout,        // the time limit passed first
    body_too_large, // the reply body passed max_body_bytes
};

struct HttpResponse
{
    HttpFailure failure = HttpFailure::not_started;
    // The HTTP status when a reply arrived, else 0.
    long status = 0;
    std::string body;

    bool arrived() const { return failure == HttpFailure::none; }
};

// The transfers of one scene tree. Verification of HTTPS certificates and host names stays on (the system's
// CA store); only http and https are spoken, redirects are not followed and no proxy is used for loopback.
class HttpService final : public FrameService
{
public:
    using Callback = std::function<void(HttpResponse&&)>;

    explicit HttpService(SceneTree& tree);
    ~HttpService() override;
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    // Starts a transfer. `done` runs from a later pump(), never from inside start(), and never after
    // cancel(id). Returns 0 when the transfer could not be started.
    std::uint64_t start(HttpRequest request, Callback done);
    void cancel(std::uint64_t id);
    std::size_t in_flight() const;

    // Moves every transfer on without blocking and hands out the finished ones.
    void pump();
    // Sleeps until a transfer has work or `timeout_ms` passed (tools, tests and benchmarks; the game's
    // frame loop never blocks here).
    void wait(int timeout_ms);

    void process(double) override { pump(); }
    int phase() const override { return PHASE_NETWORK; }

    // Lets awaiters outliving the tree know the service is gone.
    std::weak_ptr<void> life() const { return life_; }

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

// `co_await http_request(tree, request)`: resumes with the response once it arrived or failed. A request
// that cannot be started gives HttpFailure::not_started without suspending. Destroying the waiting frame
// cancels the transfer.
class HttpAwaiter : public detail::AwaiterTag
{
public:
    HttpAwaiter(SceneTree* tree, HttpRequest request) : tree_(tree), request_(std::move(request)) {}
    // Moved into the frame before it is awaited; never moved once started.
    HttpAwaiter(HttpAwaiter&& o) noexcept : tree_(o.tree_), request_(std::move(o.request_)) {}
    HttpAwaiter& operator=(HttpAwaiter&&) = delete;
    ~HttpAwaiter();

    bool await_ready() const noexcept { return tree_ == nullptr; }
    template <class P> bool await_suspend(std::coroutine_handle<P> h)
    {
        detail::PromiseBase* promise = &h.promise();
        if (!start([promise, h] { detail::resume(*promise, h); }))
            return false;
        promise->running = false;
        return true;
    }
    HttpResponse await_resume() { return std::move(response_); }

private:
    bool start(std::function<void()> resume);

    SceneTree* tree_;
    HttpRequest request_;
    HttpResponse response_;
    std::uint64_t id_ = 0;
    std::weak_ptr<void> service_life_;
    HttpService* service_ = nullptr;
};

inline HttpAwaiter http_request(SceneTree* tree, HttpRequest request)
{
    return HttpAwaiter(tree, std::move(request));
}

} // namespace motor
