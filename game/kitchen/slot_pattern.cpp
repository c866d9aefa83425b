/*
 * Turns a slot pattern into poses around a pivot, and keeps a pool of nodes that take those poses.
 * A grid, a circle or stacked pairs supply the poses; Build then grows the pool to the pattern's
 * count, gives the nodes their poses and switches on just the ones in use. Nodes are reused from
 * one pattern to the next, so a list from an earlier Build refers to nodes that a later one moves
 * or switches off.
 */
#include "game/kitchen/slot_pattern.h"

#include "engine/core/containers.h"

#include <fmt/format.h>

namespace {

std::vector<Pose> Rectangle(int columns, int rows, float spacing) {
    // Half the grid's extent to the left and away, so that it is centred. Four columns and two
    // rows at 0.1 run from x -0.15 to 0.15, with rows at z 0.05 and -0.05.
    const Vec3 farLeft{-float(columns - 1) * spacing / 2, 0, float(rows - 1) * spacing / 2};
    std::vector<Pose> poses;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            poses.push_back({farLeft + Vec3{column, 0, -row} * spacing});
    return poses;
}

/// Buns lie in pairs, one on the other, in the cells of a grid taken row by row.
std::vector<Pose> BunPairs(int sets, int columns, int rows, float spacing) {
    constexpr float kUpperBunHeight = 0.05f;
    std::vector<Pose> poses;
    for (const Pose& cell : Rectangle(columns, rows, spacing)) {
        // Eight sets fill sixteen poses from the first eight of twelve cells; the grid stays
        // centred on all twelve.
        if (CountOf(poses) >= 2 * sets)
            break;
        poses.push_back(cell);
        poses.push_back({cell.position + Vec3{0, kUpperBunHeight, 0}});
    }
    return poses;
}

std::vector<Pose> Circle(float radius) {
    std::vector<Pose> poses;
    for (int hour = 0; hour < 12; ++hour) {
        // Starts at 90 degrees, the far side on +z, and turns towards -x, which hour 3 reaches at
        // 180.
        const float angle = float(90 + 30 * hour) * kDegToRad;
        const Vec3 outwards{std::cos(angle), 0, std::sin(angle)};
        poses.push_back({outwards * radius, LookRotation(-outwards)});
    }
    return poses;
}

}  // namespace

std::vector<Pose> SlotPosesOf(KQContainerSpaceType pattern) {
    using enum KQContainerSpaceType;
    switch (pattern) {
    case Space1x1: return Rectangle(1, 1, 0);
    case Space2x2Narrow: return Rectangle(2, 2, 0.19f);
    case Space2x2Medium: return Rectangle(2, 2, 0.26f);
    case Space2x2Wide: return Rectangle(2, 2, 0.33f);
    case Space3x3Narrow: return Rectangle(3, 3, 0.15f);
    case Space3x3Medium: return Rectangle(3, 3, 0.175f);
    case Space3x3Wide: return Rectangle(3, 3, 0.2f);
    case Space4x2Narrow: return Rectangle(4, 2, 0.1f);
    case Space4x2Medium: return Rectangle(4, 2, 0.15f);
    case Space4x2Wide: return Rectangle(4, 2, 0.2f);
    case Space4x3Narrow: return Rectangle(4, 3, 0.1f);
    case Space4x3Medium: return Rectangle(4, 3, 0.15f);
    case Space4x3Wide: return Rectangle(4, 3, 0.2f);
    case SpaceCircle12Narrow: return Circle(0.12f);
    case SpaceCircle12Medium: return Circle(0.22f);
    case SpaceCircle12Wide: return Circle(0.32f);
    case SpaceIngredient8Set: return BunPairs(8, 3, 4, 0.15f);
    default: return {};
    }
}

std::vector<Ref<Node>> GeneratedSlots::Build(Node& pivot, KQContainerSpaceType pattern) {
    const int count = ContainableCountOf(pattern);
    while (CountOf(_spacePool) < count)
        _spacePool.push_back(pivot.AddChild(fmt::format("Space_{}(Clone)", _spacePool.size() + 1)));

    // A pattern that needs more slots than its containers hold is not laid out: its slots stay at
    // the pivot. The bun pairs are such a pattern, two slots to each of their eight sets.
    std::vector<Pose> poses = SlotPosesOf(pattern);
    if (CountOf(poses) > count)
        poses.clear();
    for (int i = 0; i < CountOf(_spacePool); ++i) {
        _spacePool[i]->SetActive(i < count);
        // Nodes without a pose, spare ones included, go back to the default pose.
        _spacePool[i]->SetLocalPose(ElementOrDefault(poses, i));
    }
    return {_spacePool.begin(), _spacePool.begin() + count};
}
