/*
 * Sends real web requests to a small server within the test and checks both a success and a
 * failure. The server listens on a port of the system's choosing and answers a single connection
 * from its own thread, sending the body back. The test waits for each request by the clock, then
 * compares the error and the response.
 */
#include "engine/platform/web_request.h"

#include "tests/support/engine_test.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

namespace {

/// Answers one HTTP request on the loopback address with the body that it was sent, and keeps
/// what it was sent.
class EchoServer {
public:
    EchoServer() {
        // The order matters: the socket is bound before its port can be read back, and it listens
        // before the thread starts, so a client that has the address can connect at once.
        _listener = socket(AF_INET, SOCK_STREAM, 0);
        // So that a request that never comes cannot hold the test up.
        const timeval patience{.tv_sec = 10, .tv_usec = 0};
        setsockopt(_listener, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        sockaddr_in address{
            .sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        bind(_listener, reinterpret_cast<sockaddr*>(&address), length);
        // Port 0 asked the system for a free one, so the real number has to be fetched here.
        getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        listen(_listener, 1);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { _Answer(); });
    }
    ~EchoServer() {
        // The thread still uses the listener in accept, so it is joined before the socket is
        // closed. Without a client, the join lasts until accept gives up after its 10 seconds.
        _thread.join();
        close(_listener);
    }

    std::string Url() const { return fmt::format("http://127.0.0.1:{}/report", _port); }
    // The answering thread fills this without a lock, so read it after the answer has come back,
    // when nothing more is appended.
    const std::string& Received() const { return _received; }

private:
    void _Answer() {
        const int connection = accept(_listener, nullptr, nullptr);
        if (connection < 0)
            return;
        char chunk[4096];
        // The headers, then as many bytes of body as they announce.
        size_t bodyStart = std::string::npos;
        size_t bodyLength = 0;
        // The test for npos comes first, since adding a length to npos would wrap round.
        while (bodyStart == std::string::npos || _received.size() < bodyStart + bodyLength) {
            const ssize_t count = read(connection, chunk, sizeof chunk);
            if (count <= 0)
                break;
            _received.append(chunk, size_t(count));
            // Searches all that has come so far and not just the new chunk, since the blank line
            // may be split between two reads.
            if (bodyStart == std::string::npos && _received.find("\r\n\r\n") != std::string::npos) {
                bodyStart = _received.find("\r\n\r\n") + 4;
                const size_t field = _received.find("Content-Length: ");
                // The number starts 16 characters on, after the field's name, colon and space, and
                // stoul stops at the line's end. A missing field gives npos, which is not below
                // bodyStart, so the body counts as empty.
                bodyLength = field < bodyStart ? std::stoul(_received.substr(field + 16)) : 0;
            }
        }
        const std::string body =
            bodyStart == std::string::npos ? "" : _received.substr(bodyStart, bodyLength);
        const std::string answer =
            fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                        body.size(), body);
        write(connection, answer.data(), answer.size());
        close(connection);
    }

    int _listener = -1;
    int _port = 0;
    std::thread _thread;
    std::string _received;
};

/// Waits on the clock, since a request runs on a thread of its own and needs no frames.
bool Finishes(const WebRequest& request) {
    const auto until =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(WebRequest::kTimeout);
    while (!request.IsDone() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Asks once more, so that a request that finished during the last sleep still counts as done.
    return request.IsDone();
}

using WebRequests = EngineTest;

TEST_F(WebRequests, APostIsAnsweredAndAnAddressOfAnotherKindFails) {
    const WebRequest refused = WebRequest::Post("file:///etc/hostname", "", "text/plain");
    // Declared outside the block, so that the response is read after the server has been joined
    // and closed.
    std::optional<WebRequest> posted;
    {
        EchoServer server;
        posted = WebRequest::Post(server.Url(), R"({"day":3})", "application/json");
        ASSERT_TRUE(Finishes(*posted));
        EXPECT_NE(server.Received().find("Content-Type: application/json"), std::string::npos);
    }
    EXPECT_EQ(posted->Error(), "");
    EXPECT_EQ(posted->Response(), R"({"day":3})");

    ASSERT_TRUE(Finishes(refused));
    EXPECT_NE(refused.Error(), "");
    EXPECT_EQ(refused.Response(), "");
}

}  // namespace
