#include "content/templates/people/figure.h"

#include "content/models/people/people.h"
#include "content/models/people/rig.h"
#include "content/templates/people/animation_graphs.h"

namespace {

/// Metres across the ground from a person within which the player's eye sees nothing of them:
/// squeezed up against somebody, as in a queue, their head would fill half the view.
constexpr float kHiddenNearerThan = 0.45f;

/// Steps of the golden ratio spread any number of people evenly over a clip.
struct StaggerSequence {
    float Next() { return last = Repeat(last + 0.618034f, 1); }

    float last = 0;
};

SkinnedMeshRenderer& AddSkin(Node& root, const PersonLook& look, Animator& animator) {
    auto& skin =
        root.AddChild("Skin").Add<SkinnedMeshRenderer>(models::Person(look, loft::Detail::Near));
    skin.farMesh = models::Person(look, loft::Detail::Far);
    skin.midMesh = models::Person(look, loft::Detail::Mid);
    skin.SetBones(animator.Bones());
    skin.onPose = {&animator, &Animator::PoseBones};
    skin.hiddenNearerThan = kHiddenNearerThan;
    return skin;
}

}  // namespace

Figure AddFigure(Node& root, const PersonLook& look, AnimationGraphPtr graph) {
    auto& animator = root.Add<Animator>(std::move(graph));
    animator.stagger = PerEngine<StaggerSequence>().Next();
    SkinnedMeshRenderer& skin = AddSkin(root, look, animator);

    const Pose belowFist{.position = {0, -rig::kBagDrop, 0}};
    auto& bodyPoints = root.Add<KQPfNPCBodyPointManager>();
    bodyPoints._leftHand = &animator.AddSocket(rig::GripL, "LeftHandPoint", belowFist);
    bodyPoints._rightHand = &animator.AddSocket(rig::GripR, "RightHandPoint", belowFist);
    bodyPoints._waist = &animator.AddSocket(rig::Carry, "CarryAnchor");
    const Pose crown{.position = {0, skin.mesh->bounds.max.y - rig::kNeck.y, 0}};
    return {.animator = animator,
            .renderer = skin,
            .bodyPoints = bodyPoints,
            .hand = animator.AddSocket(rig::GripR, "HandAnchor"),
            .carry = *bodyPoints._waist,
            .head = animator.AddSocket(rig::Head, "HeadAnchor", crown),
            .isFemale = look.isFemale};
}

CustomerFigure AddFigure(Node& root, KQCustomerType type) {
    return {AddFigure(root, LookOf(type), graphs::Customer()), root.Add<KQAnimCustomer>()};
}

StaffFigure AddFigure(Node& root, KQStaffType type) {
    return {AddFigure(root, LookOf(type), graphs::Staff()), root.Add<KQAnimStaff>()};
}
