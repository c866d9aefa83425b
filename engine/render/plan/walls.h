#pragma once

#include "engine/render/view.h"

#include <vector>

/// What the enclosures hide from one view.
class Walls {
public:
    explicit Walls(const View& view);

    /// Whether the box is wholly inside an enclosure that the eye is outside of, and out of sight
    /// of all its openings. May be false for a box that is hidden, but never true for one that
    /// shows.
    bool Hide(const Bounds& box) const;

    /// Where a box lies on the screen, in clip space, and how far it reaches from the eye.
    struct Area {
        Vec2 low{kInfinity};
        Vec2 high{-kInfinity};
        float nearest = kInfinity;  ///< Of the corners' clip-space w.
        float farthest = 0;
    };

private:
    struct Seen {
        Mat4 toRoom;
        Bounds room;
        std::vector<Area> openings;
    };

    const View& _view;
    std::vector<Seen> _enclosures;
};
