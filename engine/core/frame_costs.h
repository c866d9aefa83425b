#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// What the frame under way has spent its time on, so that a frame that comes late can say why:
/// each stage of the frame, and named work within them, such as a program linked or a save
/// written. The engine clears it as each frame begins.
namespace frame_costs {

/// Adds `ms` to `what`'s share of this frame.
void Add(std::string_view what, double ms);
void Clear();
/// The shares of at least `leastMs`, largest first: "draw 690 ms, programs linked 640 ms".
std::string Describe(double leastMs);

/// Adds its own life to `what`'s share.
class Timed {
public:
    explicit Timed(std::string_view what) : _what(what) {}
    ~Timed();
    Timed(const Timed&) = delete;
    Timed& operator=(const Timed&) = delete;

private:
    std::string_view _what;
    std::chrono::steady_clock::time_point _start = std::chrono::steady_clock::now();
};

}  // namespace frame_costs
