#pragma once

#include "engine/scene/node.h"

/// One bit for each bone of a skeleton.
using BoneMask = uint64_t;
inline constexpr BoneMask kAllBones = ~BoneMask{0};

/// The joints of a figure: at most 64, parents before their children.
struct Skeleton {
    struct Bone {
        std::string name;
        int parent = -1;  ///< Negative for a bone that hangs from the figure's node.
        Pose rest;        ///< In its parent's space, as the mesh is modelled.
    };

    std::vector<Bone> bones;

    /// The bone and all that hang from it.
    BoneMask Branch(int bone) const;
    /// Adds a node for each bone, at rest, and returns them in the bones' order.
    std::vector<Ref<Node>> AddNodes(Node& figure) const;
};
