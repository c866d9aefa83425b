#include "engine/core/frame_costs.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

namespace frame_costs {
namespace {

struct Share {
    std::string what;  ///< A copy: the name of a program, say, may go before the frame ends.
    double ms = 0;
    int times = 0;
};

/// A frame names a dozen or two; a list is quicker to look through than a map.
std::vector<Share>& Shares() {
    static std::vector<Share> shares;
    return shares;
}

}  // namespace

void Add(std::string_view what, double ms) {
    std::vector<Share>& shares = Shares();
    auto share = std::ranges::find(shares, what, &Share::what);
    if (share == shares.end())
        share = shares.insert(share, Share{std::string(what)});
    share->ms += ms;
    ++share->times;
}

void Clear() { Shares().clear(); }

std::string Describe(double leastMs) {
    std::vector<Share> shares = Shares();
    std::ranges::stable_sort(shares, std::ranges::greater{}, &Share::ms);
    std::string text;
    for (const Share& share : shares) {
        if (share.ms < leastMs)
            break;
        text += fmt::format("{}{} {:.0f} ms", text.empty() ? "" : ", ", share.what, share.ms);
        if (share.times > 1)
            text += fmt::format(" ({} times)", share.times);
    }
    return text;
}

Timed::~Timed() {
    Add(_what, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - _start)
                   .count());
}

}  // namespace frame_costs
