#pragma once

#include "content/models/people/looks.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "game/people/animation/anim_customer.h"
#include "game/people/animation/anim_staff.h"
#include "game/people/animation/body_point_manager.h"

/// A person that has been added to a node: 1.75 m tall, standing on the node and facing +z. To sit,
/// the node goes on the floor under the middle of a seat 0.45 high.
///
/// Every anchor stays upright and faces forward, so a thing that stands on its origin needs no
/// offset. Keep what hangs from one inactive while it is not shown: only those who hold something
/// are posed when nobody looks.
struct Figure {
    Animator& animator;
    SkinnedMeshRenderer& renderer;
    /// The hand points are a bag's height below the fists, and the waist point is `carry`.
    KQPfNPCBodyPointManager& bodyPoints;
    /// In the right hand's fingers: a card, food, a drink, the stick of a sign.
    Node& hand;
    /// Between both hands when they hold something: the underside of a tray or a box.
    Node& carry;
    /// Just above the hair or hat; it follows the head.
    Node& head;
    bool isFemale;

    /// Metres to the top of the hair or hat.
    float Height() const { return renderer.mesh->bounds.max.y; }
    /// Metres from the middle to the outside of an arm, where the body is widest: the room that
    /// the person takes among others.
    float Radius() const {
        const Bounds& bounds = renderer.mesh->bounds;
        return std::max(bounds.max.x, -bounds.min.x);
    }
};

struct CustomerFigure : Figure {
    KQAnimCustomer& anim;
};

struct StaffFigure : Figure {
    KQAnimStaff& anim;
};

/// Adds the animator, its adapter and the body points to `root` itself, and the bones and the mesh
/// under it. The figure idles until told otherwise, and walks or runs as fast as `root` moves.
CustomerFigure AddFigure(Node& root, KQCustomerType type);
StaffFigure AddFigure(Node& root, KQStaffType type);
/// The same with any graph of animation_graphs.h, and no adapter.
Figure AddFigure(Node& root, const PersonLook& look, AnimationGraphPtr graph);
