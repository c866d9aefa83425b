#include "engine/platform/web_request.h"

#include "engine/core/services.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <future>

struct WebRequest::Transfer {
    std::string url;
    std::string body;
    std::string contentType;
    // The thread writes these, and then sets `done`.
    std::string response;
    std::string error;
    std::atomic<bool> done = false;
    std::atomic<bool> cancelled = false;
};

namespace {

using Transfer = WebRequest::Transfer;

constexpr size_t kLargestResponse = 1 << 20;
constexpr int kPollMilliseconds = 20;

template <auto Free>
struct Deleter {
    void operator()(auto* handle) const { Free(handle); }
};

size_t Collect(char* data, size_t, size_t size, void* target) {
    auto& response = *static_cast<std::string*>(target);
    if (response.size() + size > kLargestResponse)
        return 0;
    response.append(data, size);
    return size;
}

void Configure(CURL* easy, Transfer& transfer, curl_slist* headers) {
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, long(transfer.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer.body.data());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer.response);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, long(WebRequest::kTimeout * 1000));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // A name server that does not answer must not be waited for when the request is given up.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
}

/// Driven in short turns, so that a cancellation is noticed at once.
CURLcode Drive(CURL* easy, const Transfer& transfer) {
    const std::unique_ptr<CURLM, Deleter<curl_multi_cleanup>> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), easy) != CURLM_OK)
        return CURLE_FAILED_INIT;
    int running = 1;
    while (!transfer.cancelled && curl_multi_perform(multi.get(), &running) == CURLM_OK && running)
        curl_multi_poll(multi.get(), nullptr, 0, kPollMilliseconds, nullptr);

    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), easy);
    return result;
}

void Perform(Transfer& transfer) {
    const std::string type = "Content-Type: " + transfer.contentType;
    const std::unique_ptr<curl_slist, Deleter<curl_slist_free_all>> headers(
        curl_slist_append(curl_slist_append(nullptr, type.c_str()), "Expect:"));
    const std::unique_ptr<CURL, Deleter<curl_easy_cleanup>> easy(curl_easy_init());
    CURLcode result = CURLE_FAILED_INIT;
    if (easy) {
        Configure(easy.get(), transfer, headers.get());
        result = Drive(easy.get(), transfer);
    }
    if (result != CURLE_OK)
        transfer.error = curl_easy_strerror(result);
    transfer.done = true;
}

class Workers {
public:
    Workers() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~Workers() {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(WebRequest::kLastWait);
        for (const Job& job : _jobs)
            if (job.thread.wait_until(deadline) != std::future_status::ready)
                job.transfer->cancelled = true;
        _jobs.clear();
        curl_global_cleanup();
    }

    void Start(const std::shared_ptr<Transfer>& transfer) {
        std::erase_if(_jobs, [](const Job& job) { return job.transfer->done.load(); });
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

std::string WebRequest::Response() const { return IsDone() ? _transfer->response : ""; }

std::string WebRequest::Error() const { return IsDone() ? _transfer->error : ""; }
