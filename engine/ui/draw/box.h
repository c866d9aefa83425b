#pragma once

/// A rounded rectangle. A radius is cut down to half the shorter side.
struct Box {
    static constexpr float kRound = 1e4f;  ///< As a radius: a pill or a disc.

    float radius = 0;
    float bottomRadius = radius;
    float stroke = 0;  ///< Above 0, only a rim of this width is drawn.
};
