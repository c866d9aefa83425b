#pragma once

#include "engine/scene/component.h"
#include "game/store/points/shuffle_bag.h"

/// Points that are handed out in random order, each once a round.
class KQRandomPoints : public Component {
public:
    // Set by the template.
    std::vector<Ref<Node>> _randomPoints;

    /// Null when there are no points.
    Node* GetNextRandomPoint() { return _points.Take(_randomPoints); }
    /// Counts in what is left of the round, and takes nothing out; null beyond that.
    Node* GetPointAt(int index) {
        return ElementOrDefault(_points.Remaining(_randomPoints), index);
    }

private:
    ShuffleBag<Ref<Node>> _points;
};
