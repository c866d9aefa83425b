#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A real HTTP server on the loopback address that keeps what is sent to it.
class HttpServer {
public:
    enum class Manner : int32_t { Answers, Hangs, Refuses };

    struct Request {
        std::string head;
        std::string body;
    };

    explicit HttpServer(Manner manner = Manner::Answers);
    ~HttpServer();

    /// "http://127.0.0.1:port"
    std::string Url() const;
    /// Waits up to ten real seconds for that many.
    std::vector<Request> WaitFor(size_t count);

private:
    void _Serve();

    int _socket;
    int _port;
    std::mutex _mutex;
    std::vector<Request> _requests;
    std::thread _thread;
};
