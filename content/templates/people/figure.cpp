#include "content/templates/people/figure.h"

#include "content/models/people/people.h"
#include "content/models/people/rig.h"
#include "content/templates/people/animation_graphs.h"

namespace {

/// Metres from the player's eye to the middle of a head within which nothing of its person is
/// drawn: nearer, the player stands inside them, and the nearest plane of the view would soon cut
/// into the head. Farther, anybody whom the player stands against, the crew beside the player in a
/// kitchen's aisle and a diner beside the player at their table are drawn whole.
constexpr float kHiddenNearerThan = 0.5f;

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
    skin.hiddenAround =
        animator.AddSocket(rig::Head, "HeadCentre", {.position = rig::kHeadCentre - rig::kNeck});
    skin.hiddenNearerThan = kHiddenNearerThan;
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
