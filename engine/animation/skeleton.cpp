/*
 * Walks the bones once in order, relying on parents preceding their children.
 */
#include "engine/animation/skeleton.h"

BoneMask Skeleton::Branch(int bone) const {
    BoneMask branch = BoneMask{1} << bone;
    // If bone 1 hangs from 0 and bone 2 from 1, Branch(0) gives binary 111.
    for (size_t i = bone + 1; i < bones.size(); ++i) {
        if (bones[i].parent >= 0 && (branch >> bones[i].parent & 1))
            branch |= BoneMask{1} << i;
    }
    return branch;
}

std::vector<Ref<Node>> Skeleton::AddNodes(Node& figure) const {
    std::vector<Ref<Node>> nodes;
    for (const Bone& bone : bones) {
        Node& parent = bone.parent < 0 ? figure : *nodes[bone.parent];
        nodes.emplace_back(&parent.AddChild(bone.name, bone.rest));
    }
    return nodes;
}
