#pragma once

#include <memory>
#include <string>

/// An HTTP POST that runs on a thread of its own, so that it never holds up a frame and goes out
/// while the app is in the background too. Certificates are verified. Dropping the handle does not
/// stop it; when the engine ends, all that are under way get kLastWait seconds between them.
class WebRequest {
public:
    static constexpr float kTimeout = 15;
    static constexpr float kLastWait = 1.5f;

    /// Only "http" and "https" addresses are spoken to; any other fails.
    static WebRequest Post(std::string url, std::string body, std::string contentType);

    const std::string& Url() const;
    bool IsDone() const;
    /// Both are empty until it is done. A status of 400 or more is an error too.
    std::string Response() const;
    std::string Error() const;

    struct Transfer;

private:
    explicit WebRequest(std::shared_ptr<Transfer> transfer) : _transfer(std::move(transfer)) {}

    std::shared_ptr<Transfer> _transfer;
};
