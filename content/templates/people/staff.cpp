#include "content/models/food/ingredients.h"
#include "content/models/food/menus.h"
#include "content/models/people/people.h"
#include "content/screens/kit/kit.h"
#include "content/templates/kitchen/equipment.h"
#include "content/templates/people/figure.h"
#include "content/templates/pooled.h"
#include "engine/camera/virtual_camera.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/render/add_model.h"
#include "engine/render/sprite_renderer.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/pool_ids.h"
#include "game/core/tag_name.h"
#include "game/effects/outline.h"
#include "game/kitchen/storage/carry_tray.h"
#include "game/people/ad_base.h"
#include "game/people/staff_food_truck_crew.h"
#include "game/people/staff_hand_prop.h"
#include "game/people/staff_labels.h"
#include "game/ui/hud/sign_under_hud.h"

namespace {

using namespace kit;

// Metres above the head.
constexpr float kTimeLift = 0.12f;
constexpr float kSignLift = 0.4f;
constexpr float kBubbleLift = 0.58f;

constexpr float kBodyRadius = 0.3f;
constexpr float kVisitorSpeed = 1.4f;
/// From the middle of a carry tray back to its origin.
constexpr Vec3 kCarryTrayOffset{0, 0, -0.18f};

/// The canvas is hidden while the HUD would cover it.
void AddSignUnderTheHud(Node& label, Node& canvas) {
    auto& sign = label.Add<SignUnderTheHud>();
    sign._sign = canvas;
    const Rect rect = RectOf(canvas).LocalRect();
    sign._box = {Vec3{rect.min, 0}, Vec3{rect.Max(), 0}};
}

KQPfStaffRemainedTime& AddRemainedTime(Node& root, float height) {
    Node& node = root.AddChild("RemainedTime", {.position = {0, height, 0}});
    // The label turns its front to the camera, and a canvas is read from behind.
    Node& canvas = AddWorldCanvas(node, {220, 76}, 0.46f, {.rotation = Yaw(180)});
    AddPlate(canvas, at::Fill(), 38);
    AddIcon(canvas, at::Left({56, 56}, {12, 0}), "⏱");
    AddSignUnderTheHud(node, canvas);
    auto& label = node.Add<KQPfStaffRemainedTime>();
    label._textRemainedTime =
        AddLabel(canvas, at::Fill({.left = 70, .right = 12}), style::kHud.Sized(52));
    return label;
}

KQPfNPCStaffJobSeekingSign& AddJobSeekingSign(Node& root, float height, std::string_view term) {
    Node& node = root.AddChild("JobSeekingSign", {.position = {0, height, 0}});
    node.Add<Billboard>().staysUpright = true;
    Node& canvas = AddWorldCanvas(node, {340, 120}, 0.8f);
    AddSlab(canvas, at::Fill(), tone::kGreen, 40);
    AddLabel(canvas, at::Fill({.left = 20, .bottom = 10, .right = 20}),
             style::kHeading.Sized(68).On(tone::kGreen), Term(term));
    AddSignUnderTheHud(node, canvas);
    return node.Add<KQPfNPCStaffJobSeekingSign>();
}

/// Looks them in the face, from a step away.
FreeLookCamera& AddTalkCamera(Node& root) {
    Node& face = root.AddChild("CameraTarget", {.position = {0, 1.4f, 0}});
    auto& rig = root.AddChild("Camera").Add<FreeLookCamera>(1);
    rig.follow = rig.lookAt = face;
    rig.xAxis = 180;
    rig.middleOrbit = {.height = 0.15f, .radius = 1.3f};
    return rig;
}

/// The figure, and all by which the player notices and taps it. Nobody bumps into staff.
StaffFigure MakeStaff(KQPfNPCStaffBase& staff, KQStaffType type) {
    Node& root = staff.GetNode();
    const StaffFigure figure = AddFigure(root, type);
    const float height = figure.Height();
    root.SetLayer(TagName::LayerInteractable);
    // Whoever stands on a worker's spot does not keep them from work for long.
    auto& agent = root.Add<NavMeshAgent>();
    agent.radius = figure.Radius();
    agent.goalPatience = 0.5f;
    // A kitchen's aisle is narrower than two at work: one who has to pass brushes by.
    agent.squeezesAfter = 0.3f;
    root.Add<CapsuleCollider>(kBodyRadius, height, Vec3{0, height / 2, 0}).SetTrigger(true);
    root.Add<KQOutlineMesh>()._rootRenderers = {figure.renderer.GetNode()};

    staff._staffType = type;
    staff._uiRemainedTime = AddRemainedTime(root, height + kTimeLift);
    staff._jobSeekingSign = AddJobSeekingSign(
        root, height + kSignLift, Staff_IsTypeADStaff(type) ? "SignOffer" : "SignHireMe");
    staff._cmFreeLookForPlayer = AddTalkCamera(root);
    staff._localPosChatDialogTalk = {0, height + kBubbleLift, 0};
    return figure;
}

/// What is held is seen from further off than what lies on a worktop, half hidden by the fingers.
constexpr float kHeldScale = 1.3f;

KQPfStaffHandProp& AddHandProp(Node& hand) {
    auto& prop = hand.AddChild("HandProp").Add<KQPfStaffHandProp>();
    prop._ingredientModel = [](KQType ingredient, KQCookingStatus status) {
        const bool isCooked = status == KQCookingStatus::Cooked;
        return Model(models::IngredientShape(
                         ingredient, isCooked ? models::FoodForm::Cooked : models::FoodForm::Whole)
                         .Scaled(kHeldScale)
                         .TurnedY(90));
    };
    prop._menuModel = [](KQMenuType menu) { return models::FinishedMenu(menu); };
    return prop;
}

void BuildCrew(Node& root, KQStaffType type) {
    using Role = KQPfNPCStaffFoodTruckCrew::Role;
    auto& crew = root.Add<KQPfNPCStaffFoodTruckCrew>();
    const StaffFigure figure = MakeStaff(crew, type);
    crew._allowedStaffRoles = Staff_IsTypeBusser(type) ? Role::Busser : Role::Everything;
    crew._trayToMoveIngredients = AddCarryTray(figure.carry, {.position = kCarryTrayOffset});
    crew._handProp = AddHandProp(figure.hand);
}

void BuildInvestor(Node& root) {
    auto& investor = root.Add<KQPfNPCADBase>();
    MakeStaff(investor, KQStaffType::ADStaff_Investor);
    investor._staffBaseMoveSpeed = kVisitorSpeed;
}

void BuildPromoter(Node& root) {
    auto& promoter = root.Add<KQPfNPCADPRStaff>();
    const StaffFigure figure = MakeStaff(promoter, KQStaffType::ADStaff_PRStaff);
    promoter._staffBaseMoveSpeed = kVisitorSpeed;
    promoter._holdingPicket = AddModel(figure.hand, "Picket", models::Picket()).GetNode();
}

const ContentModule kStaff([](Resources& resources) {
    for (const auto& types : {DescriptorElement::Staff_GetAllFoodTruckCrewTypes(),
                              DescriptorElement::Staff_GetAllBusserTypes()})
        for (const KQStaffType type : types)
            AddPooled(resources, PoolIdOf(type), [type](Node& root) { BuildCrew(root, type); });
    AddPooled(resources, PoolId::KQPfNPCADInvestor, BuildInvestor);
    AddPooled(resources, PoolId::KQPfNPCADPRStaff, BuildPromoter);
});

}  // namespace
