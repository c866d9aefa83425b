/*
 * Sends HTTP POSTs through a libcurl that is opened at run time. `Post` fills a Transfer and gives
 * it to the engine's Workers, which start a thread on `Perform`; that sets up an easy handle,
 * drives it and stores the response or the error. The Transfer is shared between the WebRequest,
 * the job and the thread, so it outlives whichever lets go first. No lock guards it: the request's
 * fields are set before the thread starts, and the results may be read only once `done` is true.
 */
#include "engine/platform/web_request.h"

#include "engine/core/services.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <atomic>
#include <chrono>
#include <future>

struct WebRequest::Transfer {
    std::string url;
    std::string body;
    std::string contentType;
    // The thread writes these, and then sets `done`.
    std::string response;
    // Stays empty when the transfer succeeds.
    std::string error;
    std::atomic<bool> done = false;
    // Set by ~Workers and read by `Drive` between its turns.
    std::atomic<bool> cancelled = false;
};

namespace {

using Transfer = WebRequest::Transfer;

// In bytes: 1,048,576 still fit, and one more makes the transfer fail.
constexpr size_t kLargestResponse = 1 << 20;
constexpr int kPollMilliseconds = 20;

/// libcurl, opened on the first request: with its TLS and name libraries it maps some 6 MB, and
/// a game that is given no address to report to never needs it.
struct Curl {
    template <class Function>
    void Find(Function*& function, const char* name) {
        // `found` stays true only while every name so far was there, so a libcurl that lacks one
        // of them counts as missing altogether.
        function = reinterpret_cast<Function*>(dlsym(library, name));
        found = found && function;
    }

    Curl() {
        library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        found = library != nullptr;
        if (!found)
            return;
        Find(global_init, "curl_global_init");
        Find(easy_init, "curl_easy_init");
        Find(easy_setopt, "curl_easy_setopt");
        Find(easy_cleanup, "curl_easy_cleanup");
        Find(easy_strerror, "curl_easy_strerror");
        Find(multi_init, "curl_multi_init");
        Find(multi_add_handle, "curl_multi_add_handle");
        Find(multi_perform, "curl_multi_perform");
        Find(multi_poll, "curl_multi_poll");
        Find(multi_info_read, "curl_multi_info_read");
        Find(multi_remove_handle, "curl_multi_remove_handle");
        Find(multi_cleanup, "curl_multi_cleanup");
        Find(slist_append, "curl_slist_append");
        Find(slist_free_all, "curl_slist_free_all");
        Find(global_cleanup, "curl_global_cleanup");
    }

    void* library = nullptr;
    bool found = false;
    decltype(curl_global_init)* global_init = nullptr;
    decltype(curl_global_cleanup)* global_cleanup = nullptr;
    decltype(curl_easy_init)* easy_init = nullptr;
    decltype(curl_easy_setopt)* easy_setopt = nullptr;
    decltype(curl_easy_cleanup)* easy_cleanup = nullptr;
    decltype(curl_easy_strerror)* easy_strerror = nullptr;
    decltype(curl_multi_init)* multi_init = nullptr;
    decltype(curl_multi_add_handle)* multi_add_handle = nullptr;
    decltype(curl_multi_perform)* multi_perform = nullptr;
    decltype(curl_multi_poll)* multi_poll = nullptr;
    decltype(curl_multi_info_read)* multi_info_read = nullptr;
    decltype(curl_multi_remove_handle)* multi_remove_handle = nullptr;
    decltype(curl_multi_cleanup)* multi_cleanup = nullptr;
    decltype(curl_slist_append)* slist_append = nullptr;
    decltype(curl_slist_free_all)* slist_free_all = nullptr;
};

/// Null when libcurl cannot be opened. Thread-safe: the first caller opens it.
const Curl* GetCurl() {
    static const Curl curl;
    return curl.found ? &curl : nullptr;
}

// Frees a libcurl handle through the pointer that the member `Free` holds. GetCurl() cannot be
// null here: unique_ptr skips null handles, and any other handle came from that same Curl.
template <auto Free>
struct Deleter {
    void operator()(auto* handle) const { (GetCurl()->*Free)(handle); }
};

// libcurl calls this for each chunk that arrives, with an element size of 1. Returning less than
// `size` makes it end the transfer with a write error; what was collected before that stays in the
// response.
size_t Collect(char* data, size_t, size_t size, void* target) {
    auto& response = *static_cast<std::string*>(target);
    if (response.size() + size > kLargestResponse)
        return 0;
    response.append(data, size);
    return size;
}

// libcurl keeps pointers to the body, the headers and the response instead of copying them, so all
// three must outlive the transfer. The numbers are cast to long because the option function is
// variadic and reads a long there.
void Configure(const Curl& curl, CURL* easy, Transfer& transfer, curl_slist* headers) {
    const auto set = curl.easy_setopt;
    set(easy, CURLOPT_URL, transfer.url.c_str());
    set(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    set(easy, CURLOPT_HTTPHEADER, headers);
    set(easy, CURLOPT_POSTFIELDSIZE, long(transfer.body.size()));
    set(easy, CURLOPT_POSTFIELDS, transfer.body.data());
    set(easy, CURLOPT_WRITEFUNCTION, Collect);
    set(easy, CURLOPT_WRITEDATA, &transfer.response);
    set(easy, CURLOPT_FAILONERROR, 1L);
    set(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    set(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    set(easy, CURLOPT_TIMEOUT_MS, long(WebRequest::kTimeout * 1000));
    set(easy, CURLOPT_NOSIGNAL, 1L);
    // A name server that does not answer must not be waited for when the request is given up.
    set(easy, CURLOPT_QUICK_EXIT, 1L);
}

/// Driven in short turns, so that a cancellation is noticed at once.
CURLcode Drive(const Curl& curl, CURL* easy, const Transfer& transfer) {
    const std::unique_ptr<CURLM, Deleter<&Curl::multi_cleanup>> multi(curl.multi_init());
    if (!multi || curl.multi_add_handle(multi.get(), easy) != CURLM_OK)
        return CURLE_FAILED_INIT;
    int running = 1;
    // Each poll waits 20 ms at most before `cancelled` is looked at again. The loop also ends when
    // libcurl reports a fault or when nothing is running any more.
    while (!transfer.cancelled && curl.multi_perform(multi.get(), &running) == CURLM_OK && running)
        curl.multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);

    int queued = 0;
    const CURLMsg* message = curl.multi_info_read(multi.get(), &queued);
    // A finished transfer has left a message with its result. There is none after a cancellation,
    // which therefore counts as aborted. The result is copied out because the message does not
    // survive the removal of the handle.
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl.multi_remove_handle(multi.get(), easy);
    return result;
}

void Perform(Transfer& transfer) {
    const Curl* curl = GetCurl();
    if (!curl) {
        transfer.error = "libcurl could not be loaded";
        transfer.done = true;
        return;
    }
    const std::string type = "Content-Type: " + transfer.contentType;
    // Declared before `easy`, and so freed after it, since the easy handle refers to this list.
    // The bare "Expect:" takes that header out, so that a larger body is not held back to wait for
    // the server's go-ahead.
    const std::unique_ptr<curl_slist, Deleter<&Curl::slist_free_all>> headers(
        curl->slist_append(curl->slist_append(nullptr, type.c_str()), "Expect:"));
    const std::unique_ptr<CURL, Deleter<&Curl::easy_cleanup>> easy(curl->easy_init());
    CURLcode result = CURLE_FAILED_INIT;
    if (easy) {
        Configure(*curl, easy.get(), transfer, headers.get());
        result = Drive(*curl, easy.get(), transfer);
    }
    if (result != CURLE_OK)
        transfer.error = curl->easy_strerror(result);
    // Last of the writes: whoever sees `done` as true also sees the complete response and error.
    transfer.done = true;
}

// The jobs of one engine, and libcurl's global state around them: it is set up before the first
// thread starts and cleaned up after the last has been joined.
class Workers {
public:
    Workers() {
        if (const Curl* curl = GetCurl())
            curl->global_init(CURL_GLOBAL_DEFAULT);
    }
    ~Workers() {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(WebRequest::kLastWait);
        // All jobs share one deadline. If one ends after 1 s, the next has the remaining 0.5 s;
        // once the deadline has passed, the wait only asks whether a job is ready, and those that
        // are not get cancelled.
        for (const Job& job : _jobs)
            if (job.thread.wait_until(deadline) != std::future_status::ready)
                job.transfer->cancelled = true;
        // Joins the threads, the cancelled ones too. It must come before the global cleanup, as
        // they may still be inside libcurl.
        _jobs.clear();
        if (const Curl* curl = GetCurl())
            curl->global_cleanup();
    }

    void Start(const std::shared_ptr<Transfer>& transfer) {
        // Drops the jobs that are done, so that the list does not grow with each request. Erasing
        // one joins its thread, which by then has only its handles left to free.
        std::erase_if(_jobs, [](const Job& job) { return job.transfer->done.load(); });
        // The future has to be kept: dropped here, it would wait for the request at once. The
        // lambda holds the transfer by value, so the thread does not depend on the caller's
        // WebRequest.
        _jobs.push_back({transfer, std::async(std::launch::async, [=] { Perform(*transfer); })});
    }

private:
    struct Job {
        std::shared_ptr<Transfer> transfer;
        std::future<void> thread;  ///< Joins when it is destroyed.
    };

    std::vector<Job> _jobs;
};

}  // namespace

WebRequest WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto transfer = std::make_shared<Transfer>();
    transfer->url = std::move(url);
    transfer->body = std::move(body);
    transfer->contentType = std::move(contentType);
    PerEngine<Workers>().Start(transfer);
    return WebRequest(std::move(transfer));
}

const std::string& WebRequest::Url() const { return _transfer->url; }

bool WebRequest::IsDone() const { return _transfer->done; }

// After a failure this can hold the part that arrived before it, so look at `Error` as well.
std::string WebRequest::Response() const { return IsDone() ? _transfer->response : ""; }

std::string WebRequest::Error() const { return IsDone() ? _transfer->error : ""; }
