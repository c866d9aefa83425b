/*
 * Binds a socket to a loopback port and, when it is to answer, serves it on its own thread, one
 * connection at a time. Each gives one request, which gets a fixed answer and is then kept under
 * the mutex for WaitFor to copy.
 */
#include "tests/support/http_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

HttpServer::Request Receive(int connection) {
    constexpr std::string_view kLength = "Content-Length: ";
    std::string text;
    char buffer[4096];
    for (ssize_t count; (count = read(connection, buffer, sizeof buffer)) > 0;) {
        text.append(buffer, count);
        const size_t gap = text.find("\r\n\r\n");
        if (gap == text.npos)
            continue;
        std::string body = text.substr(gap + 4);
        if (body.size() >= std::stoul(text.substr(text.find(kLength) + kLength.size())))
            return {text.substr(0, gap), std::move(body)};
    }
    // A connection that ends early still counts as a request, with an empty head and body.
    return {};
}

}  // namespace

HttpServer::HttpServer(Manner manner) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
    // A proxy of the machine must not get between a test and its server.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port stays 0, so the kernel picks a free one, which getsockname then tells.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    (void)bind(_socket, reinterpret_cast<sockaddr*>(&address), size);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    _port = ntohs(address.sin_port);
    // Bound without listening, the port refuses connections. When it hangs, it listens but nothing
    // accepts, so clients connect and get no answer.
    if (manner != Manner::Refuses)
        listen(_socket, 8);
    if (manner == Manner::Answers)
        _thread = std::thread(&HttpServer::_Serve, this);
}

HttpServer::~HttpServer() {
    // Wakes the thread from accept, which then fails and ends its loop. The socket is closed only
    // after the join, while nobody uses it.
    shutdown(_socket, SHUT_RDWR);
    if (_thread.joinable())
        _thread.join();
    close(_socket);
}

std::string HttpServer::Url() const { return "http://127.0.0.1:" + std::to_string(_port); }

void HttpServer::_Serve() {
    constexpr std::string_view kAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok";
    for (int connection; (connection = accept(_socket, nullptr, nullptr)) >= 0; close(connection)) {
        Request request = Receive(connection);
        send(connection, kAnswer.data(), kAnswer.size(), MSG_NOSIGNAL);
        const std::scoped_lock lock(_mutex);
        _requests.push_back(std::move(request));
    }
}

std::vector<HttpServer::Request> HttpServer::WaitFor(size_t count) {
    for (int tries = 1000;; --tries) {
        // The lock ends with the if, before the sleep, so that the thread can add requests. After
        // 1000 sleeps this returns what has come, even if fewer than count.
        if (const std::scoped_lock lock(_mutex); _requests.size() >= count || tries == 0)
            return _requests;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
