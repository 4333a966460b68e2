// libcurl's multi interface behind HttpService: one easy handle per transfer, all pumped from the frame loop.
#include "motor/http.hpp"

#include "motor/console.hpp"

#include <curl/curl.h>

#include <cmath>
#include <map>
#include <mutex>
#include <vector>

namespace motor {

namespace {

// Runs HTTP transfers from the frame loop without blocking it. start() checks the request, sets up
// a libcurl easy handle and adds it to the shared multi handle; pump() moves the transfers on,
// notes which ended and then calls their callbacks. cancel() drops a transfer without calling
// back. HttpAwaiter ties one transfer to an object's lifetime: it cancels on destruction unless
// the answer came or the service is already gone.
void global_init()
{
    static std::once_flag once;
    // Global setup belongs to the process and not to one service, so further services skip it.
    std::call_once(once, [] {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
            console_error("HTTP kitaplığı başlatılamadı");
    });
}

// A line break would split one header into two on the wire, and a zero byte would cut the text
// short when it is passed as a C string.
bool has_line_break(const std::string& s)
{
    for (char c : s)
        if (c == '\r' || c == '\n' || c == '\0')
            return true;
    return false;
}

long to_ms(double seconds)
{
    // Written as a negation so that NaN lands here too. The result is 1 and not 0, because libcurl
    // reads a timeout of 0 as its default and not as "at once".
    if (!(seconds > 0.0))
        return 1;
    // Rounds up, so 0.0004 s becomes 1 ms and not 0; 2.5 s gives 2500. Anything longer than a day
    // is cut to a day, which also keeps the cast in range.
    const double ms = std::ceil(seconds * 1000.0);
    return ms > 86400000.0 ? 86400000L : static_cast<long>(ms);
}

} // namespace

struct HttpService::Impl
{
    struct Transfer
    {
        std::uint64_t id = 0;
        CURL* easy = nullptr;
        curl_slist* headers = nullptr;
        std::string body;
        std::size_t max_body = 0;
        bool too_large = false;
        bool finished = false;
        HttpResponse response;
        Callback done;

        // The easy handle goes first, since it still points at the header list. It must already be
        // out of the multi handle: pump() or detach() sees to that.
        ~Transfer()
        {
            if (easy)
                curl_easy_cleanup(easy);
            if (headers)
                curl_slist_free_all(headers);
        }
    };

    CURLM* multi = nullptr;
    std::map<std::uint64_t, std::unique_ptr<Transfer>> transfers;
    std::uint64_t next_id = 1;
    bool pumping = false;

    static std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user)
    {
        auto* t = static_cast<Transfer*>(user);
        const std::size_t n = size * count;
        // Counts the bytes actually received, so the limit holds even when the server announces no
        // length. With a limit of 100, 60 bytes and then 50 are refused, while exactly 100 pass.
        if (t->response.body.size() + n > t->max_body) {
            // libcurl reports the abort as a general write error; this flag lets pump() name the
            // real cause.
            t->too_large = true;
            return 0; // aborts the transfer
        }
        t->response.body.append(data, n);
        return n;
    }

    void detach(Transfer& t)
    {
        if (t.easy && multi)
            curl_multi_remove_handle(multi, t.easy);
    }
};

HttpService::HttpService(SceneTree&) : impl_(std::make_unique<Impl>())
{
    global_init();
    impl_->multi = curl_multi_init();
    if (!impl_->multi)
        console_error("HTTP istek kuyruğu kurulamadı");
}

HttpService::~HttpService()
{
    // Expires first: destroying the callbacks below may destroy awaiters, which must then see the
    // service as gone and not call cancel().
    life_.reset();
    for (auto& [id, t] : impl_->transfers)
        impl_->detach(*t);
    impl_->transfers.clear();
    if (impl_->multi)
        curl_multi_cleanup(impl_->multi);
}

std::uint64_t HttpService::start(HttpRequest request, Callback done)
{
    // 0 is the failure result throughout and is never used for a transfer, as ids start at 1. The
    // callback is not called for a start that failed.
    if (!impl_->multi || request.url.empty() || (request.method != "GET" && request.method != "POST"))
        return 0;
    for (const std::string& h : request.headers)
        if (has_line_break(h))
            return 0;
    auto t = std::make_unique<Impl::Transfer>();
    t->easy = curl_easy_init();
    if (!t->easy)
        return 0;
    t->id = impl_->next_id++;
    t->max_body = request.max_body_bytes;
    t->done = std::move(done);
    t->body = std::move(request.body);
    for (const std::string& h : request.headers) {
        // The append returns null on failure and leaves the old list intact, so the list is
        // replaced only on success. On the early return the Transfer's destructor frees what was
        // built.
        curl_slist* next = curl_slist_append(t->headers, h.c_str());
        if (!next)
            return 0;
        t->headers = next;
    }
    // A body over 1 KiB would otherwise wait for a "100 Continue" that some servers never send.
    if (curl_slist* next = curl_slist_append(t->headers, "Expect:"))
        t->headers = next;

    CURL* e = t->easy;
    const long timeout = to_ms(request.timeout_seconds);
    // The chain stops at the first option libcurl refuses. Redirects are not followed, so a 302
    // reaches the caller as status 302, and loopback hosts bypass any proxy. The raw Transfer
    // pointers stay valid when the unique_ptr moves into the map, because the object itself does
    // not move.
    bool ok =
        curl_easy_setopt(e, CURLOPT_URL, request.url.c_str()) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost,::1") == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, timeout) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, timeout) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t->max_body)) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::on_body) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get()) == CURLE_OK &&
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get()) == CURLE_OK;
    if (ok && request.method == "POST") {
        // libcurl does not copy the body given by POSTFIELDS, which is why the Transfer owns it
        // until the end. The explicit size lets it contain zero bytes.
        ok = curl_easy_setopt(e, CURLOPT_POST, 1L) == CURLE_OK &&
             curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->body.size())) ==
                 CURLE_OK &&
             curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body.c_str()) == CURLE_OK;
    }
    if (!ok || curl_multi_add_handle(impl_->multi, e) != CURLM_OK)
        return 0;
    const std::uint64_t id = t->id;
    impl_->transfers.emplace(id, std::move(t));
    return id;
}

void HttpService::cancel(std::uint64_t id)
{
    auto it = impl_->transfers.find(id);
    if (it == impl_->transfers.end())
        return;
    // A finished transfer has already left the multi handle in pump().
    if (!it->second->finished)
        impl_->detach(*it->second);
    impl_->transfers.erase(it);
}

// Includes transfers that have finished but whose callback has not been reached yet.
std::size_t HttpService::in_flight() const
{
    return impl_->transfers.size();
}

void HttpService::pump()
{
    // The flag turns away a nested call while libcurl is working; it is cleared before the
    // callbacks run.
    if (!impl_->multi || impl_->transfers.empty() || impl_->pumping)
        return;
    impl_->pumping = true;
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    std::vector<std::uint64_t> finished;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
        if (msg->msg != CURLMSG_DONE)
            continue;
        Impl::Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (!t)
            continue;
        // Copied now, because removing the handle from the multi invalidates `msg`.
        const CURLcode code = msg->data.result;
        curl_multi_remove_handle(impl_->multi, t->easy);
        t->finished = true;
        // Any HTTP status counts as success here: a 404 arrives with failure none and its body.
        // Only a transfer that did not complete gets a failure, and its partial body is dropped.
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
            t->response.failure = HttpFailure::none;
            t->response.status = status;
        } else {
            t->response.body.clear();
            if (t->too_large || code == CURLE_FILESIZE_EXCEEDED)
                t->response.failure = HttpFailure::body_too_large;
            else if (code == CURLE_OPERATION_TIMEDOUT)
                t->response.failure = HttpFailure::timeout;
            else
                t->response.failure = HttpFailure::connection;
        }
        finished.push_back(t->id);
    }
    impl_->pumping = false;
    // A callback may start or cancel transfers, finished ones included: look each up again.
    for (std::uint64_t id : finished) {
        auto it = impl_->transfers.find(id);
        if (it == impl_->transfers.end())
            continue;
        std::unique_ptr<Impl::Transfer> t = std::move(it->second);
        // Out of the map before the callback, so in_flight() no longer counts it and a cancel() of
        // its id does nothing.
        impl_->transfers.erase(it);
        Callback done = std::move(t->done);
        HttpResponse response = std::move(t->response);
        t.reset();
        if (done)
            done(std::move(response));
    }
}

// Sleeps until a transfer has activity or the time is up, but moves nothing itself; pump() must
// follow. A negative timeout counts as 0.
void HttpService::wait(int timeout_ms)
{
    if (!impl_->multi || impl_->transfers.empty())
        return;
    curl_multi_poll(impl_->multi, nullptr, 0, timeout_ms < 0 ? 0 : timeout_ms, nullptr);
}

// `id_` is nonzero only while an answer is pending. Cancelling then matters because the stored
// callback points at this object.
HttpAwaiter::~HttpAwaiter()
{
    if (id_ && !service_life_.expired())
        service_->cancel(id_);
}

bool HttpAwaiter::start(std::function<void()> resume)
{
    HttpService& service = tree_->service<HttpService>();
    id_ = service.start(std::move(request_), [this, resume = std::move(resume)](HttpResponse&& r) {
        // Cleared first, so the destructor does not try to cancel a transfer that has already
        // ended.
        id_ = 0;
        response_ = std::move(r);
        // Once resumed, this awaiter may be gone with its frame: touch nothing after.
        resume();
    });
    // The request was refused, so `resume` will not be called and the caller must carry on by
    // itself.
    if (!id_)
        return false;
    service_ = &service;
    service_life_ = service.life();
    return true;
}

} // namespace motor
