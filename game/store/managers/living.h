#pragma once

#include <vector>

/// The objects of a range of handles that are still there. It is a copy, so the range may change
/// while it is walked.
template <class Handles>
auto Living(const Handles& handles) {
    std::vector<decltype(std::begin(handles)->Get())> living;
    for (const auto& handle : handles)
        if (handle)
            living.push_back(handle.Get());
    return living;
}
