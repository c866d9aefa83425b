#pragma once

#include <cstdint>

/// The state behind Time; only the engine writes it.
struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;  ///< How far the fixed steps have come.
    int64_t frame = 0;
    bool inFixedStep = false;
};
