/*
 * Covers what the player's crosshair picks out and what the action buttons report. The Aim tests
 * place things and slabs in front of a camera at the origin and ask the aim for its target, which
 * depends on reach, rank, distance and what stands in the way. The ActionButtons tests give the
 * panel a list of actions, press its buttons and read the reports collected by the fixture. In
 * both fixtures the control is a member with an initializer, so it is built before the constructor
 * body runs.
 */
#include "content/screens/hud/player_controls.h"

#include "content/templates/kitchen/interactables.h"
#include "engine/render/camera.h"
#include "game/store/city/install_areas.h"
#include "game/ui/hud/aim.h"
#include "game/ui/hud/interactable_actions.h"
#include "game/ui/tutorial/hand_click.h"
#include "tests/game/ui/kit_test.h"

namespace {

/// The camera is at the origin, and looks along +z.
class Aim : public KitTest {
protected:
    // The aim member exists before this body, so it is built without a camera. The frame that is
    // run here comes after both are in place.
    Aim() {
        CreateNode("Camera").Add<Camera>();
        RunFrames();
    }

    static Node& AddAhead(float distance, std::function<void(Node&)> build) {
        Node& node = Instantiate({"Thing", std::move(build)});
        node.SetPosition({0, 0, distance});
        return node;
    }
    static KQPfInteractableObjectBase* AddThing(KQType type, float distance) {
        const auto build = [type](Node& node) {
            AddInteractable<KQPfInteractableObjectBase>(
                node, {.type = type, .box = {Vec3{-0.1f}, Vec3{0.1f}}});
        };
        return AddAhead(distance, build).Get<KQPfInteractableObjectBase>();
    }
    static Node& AddSlab(int layer, float distance) {
        return AddAhead(distance, [layer](Node& node) {
            node.SetLayer(layer);
            // The slab is 0.1 thick, so its near face lies 0.05 in front of the given distance.
            node.Add<BoxCollider>(Vec3{1, 1, 0.1f});
        });
    }

    KQPfUIAim& aim = AddAim(CreateNode("Player"));
};

TEST_F(Aim, TakesTheBestRankAndThenTheNearest) {
    AddThing(KQType::ContainerBox_BoxItemSmall, 6);
    auto* farGrill = AddThing(KQType::Grill_GrillInMainStation, 2);
    auto* nearFryer = AddThing(KQType::Grill_FryerInSideStation, 1);
    // The box at 6 m is out of reach, or its better rank would win, as the one at 4 m does below.
    // Grill and fryer share a rank, so the nearer is taken.
    EXPECT_EQ(aim.GetInteractableObject(), nearFryer);
    // Given a list, the aim considers only those types, and the nearer fryer does not hide the
    // grill.
    EXPECT_EQ(aim.GetInteractableObject({KQType::Grill_GrillInMainStation}), farGrill);

    auto* jar = AddThing(KQType::TipBox, 3);
    auto* box = AddThing(KQType::ContainerBox_BoxItemSmall, 4);
    EXPECT_EQ(aim.GetInteractableObject(), box);
    box->SetIgnoreInteractableTarget(true);
    // With the box ignored, the jar at 3 m still beats the fryer at 1 m: rank comes before
    // distance.
    EXPECT_EQ(aim.GetInteractableObject(), jar);

    // The slab stands in front of everything, and an obstacle blocks whatever is behind it.
    AddSlab(TagName::LayerObstacle, 0.6f);
    EXPECT_EQ(aim.GetInteractableObject(), nullptr);
}

// Puts the thing (0.2 m wide) where its near edge lies that many pixels to the right of the
// crosshair (left when negative), at the distance.
KQPfInteractableObjectBase* PutBesideTheCrosshair(const KQPfUIAim& aim,
                                                  KQPfInteractableObjectBase* thing, float distance,
                                                  float pixels) {
    const float crosshair = aim._imgAim->GetNode().Position().x;
    // Pixels per metre at this depth, measured by projecting a point 1 m to the right. At a fixed
    // depth the projection is linear in x, so dividing by it turns pixels into metres.
    const float perMetre = Camera::Main()->WorldToScreenPoint({1, 0, distance}).x - crosshair;
    // The extra 0.1 is half the thing's width and moves its centre outwards, leaving the near edge
    // at the wanted pixel. At -4 pixels the centre lies 0.1 m further left than the edge.
    thing->GetNode().SetPosition({pixels / perMetre + (pixels < 0 ? -0.1f : 0.1f), 0, distance});
    return thing;
}

TEST_F(Aim, TakesWhatIsJustBesideTheCrosshairTheNearestToItFirst) {
    auto* box = PutBesideTheCrosshair(aim, AddThing(KQType::ContainerBox_BoxItemSmall, 0), 1.5f, 6);
    EXPECT_EQ(aim.GetInteractableObject(), box);
    PutBesideTheCrosshair(aim, box, 1.5f, 60);
    EXPECT_EQ(aim.GetInteractableObject(), nullptr) << "far beside it is nothing";

    // Between two bins, the one whose edge the crosshair is nearer wins, from either side.
    auto* left = PutBesideTheCrosshair(aim, AddThing(KQType::IngredientsStorage, 0), 2, -4);
    auto* right = PutBesideTheCrosshair(aim, AddThing(KQType::IngredientsStorage, 0), 2, 10);
    EXPECT_EQ(aim.GetInteractableObject(), left);
    // The same pair with the distances swapped, so that neither side nor the order of creation can
    // decide the result.
    PutBesideTheCrosshair(aim, left, 2, -10);
    PutBesideTheCrosshair(aim, right, 2, 4);
    EXPECT_EQ(aim.GetInteractableObject(), right);

    // What the crosshair is on wins over a better rank beside it.
    PutBesideTheCrosshair(aim, AddThing(KQType::Grill_GrillInMainStation, 0), 1, 3);
    // This bin is now straight ahead at 2 m, while the grill is nearer but 3 pixels off the
    // crosshair.
    right->GetNode().SetPosition({0, 0, 2});
    EXPECT_EQ(aim.GetInteractableObject(), right);
}

TEST_F(Aim, FindsASpotOnlyOnAnAreaThatTakesTheFurniture) {
    auto& area = AddSlab(TagName::LayerFurnitureInstallable, 3).Add<KQPfFurnitureInstallableArea>();
    area._accetableTypes = {KQType::TipBox};
    // The crosshair is on the area, but its list lacks this type, so nothing is returned.
    EXPECT_EQ(aim.GetFurnitureInstallableArea(KQType::ADContainerBox), nullptr);
    EXPECT_EQ(aim.GetFurnitureInstallableArea(KQType::TipBox), &area);
    // The spot is where the aim meets the slab's near face: 3 - 0.05 = 2.95. It is read after the
    // search that succeeded.
    EXPECT_TRUE(IsNear(area.GetInstallablePointInWorld(), {0, 0, 2.95f}, 0.01f));

    Node& carried = CreateNode("Carried");
    // The carried slab is at 1 m, in front of the area. The ray has to leave out the children of
    // the excluded node as well to reach the area behind.
    AddSlab(TagName::LayerDefault, 1).SetParent(&carried);
    EXPECT_EQ(&aim.GetRaycastHitExclude(carried, kAllLayers)->collider->GetNode(), &area.GetNode());
}

using enum KQInteractionType;

class ActionButtons : public KitTest {
protected:
    ActionButtons() {
        // Every report is added to the list, but only the latest parameter is kept, so a test must
        // read lastParam right after the tap it cares about.
        panel.OnInvokeInteractionType = {Owner::Forever(), [this](auto type, const Value& param) {
                                             invoked.push_back(type);
                                             lastParam = param;
                                         }};
        RunFrames();
    }

    KQPfUIInteractableActions& panel = AddActionButtons(CreateNode("Player"));
    std::vector<KQInteractionType> invoked;
    Value lastParam;
};

TEST_F(ActionButtons, EachReportsTheFirstActionOfItsKind) {
    panel.SetInteractableButtons({{CommonDrop}, {CommonPickUp, 7}, {BoxPlaceItem}, {BoxOpen}},
                                 true);
    TapOn(panel._btnDrop);
    TapOn(panel._btnOpenClose);
    TapOn(panel._btnPick);
    // The pick button reports CommonPickUp with its 7, not BoxPlaceItem, which comes later in the
    // list.
    EXPECT_EQ(lastParam, Value(7));

    panel.SetInteractableButtons({}, true);
    TapOn(panel._btnDrop);
    TapOn(panel._btnPick);
    // The two taps after the list was emptied add nothing.
    EXPECT_EQ(invoked, (std::vector{CommonDrop, BoxOpen, CommonPickUp}));
}

TEST_F(ActionButtons, OnlyPickingAndTurningRepeatWhileHeld) {
    // Holds a button for a second and returns the number of reports. The list is cleared first so
    // that earlier holds do not count, and the two frames after the release let late reports
    // arrive.
    const auto reportsOfHolding = [&](const SimpleButtonBase& button) {
        invoked.clear();
        platform.Press(0, button.GetCenterPosition());
        RunFor(1);
        platform.Release(0, button.GetCenterPosition());
        RunFrames(2);
        return invoked.size();
    };
    panel.SetInteractableButtons({{CommonPickUp}, {BoxOpen}, {CommonDrop}}, true);
    EXPECT_GT(reportsOfHolding(*panel._btnPick), 3u);
    EXPECT_EQ(reportsOfHolding(*panel._btnOpenClose), 1u);
    EXPECT_EQ(reportsOfHolding(*panel._btnDrop), 1u);

    panel.SetInteractableButtons({{CommonDrop}, {PlaceFurniture_Place}}, true);
    // Turning has no entry of its own in the list; placing furniture is enough to make the rotate
    // button work.
    EXPECT_GT(reportsOfHolding(*panel._btnFurnitureRotateClockwise), 3u);
    EXPECT_EQ(reportsOfHolding(*panel._btnFurnitureInstall), 1u);
    EXPECT_EQ(reportsOfHolding(*panel._btnFurnitureCancel), 1u);
    // The list was cleared before the last hold, so this is the cancel button's single report:
    // BoxClose, although the list held CommonDrop.
    EXPECT_EQ(invoked.back(), BoxClose);
}

TEST_F(ActionButtons, TheHandPointsOnlyAtAButtonThatCanBePressed) {
    EXPECT_FALSE(panel.ShowTutorialForActionMenu(CommonPickUp));
    EXPECT_FALSE(panel.ShowTutorialForActionMenu(BoxOpen));

    panel.SetInteractableButtons({{CommonPickUp}}, true);
    EXPECT_TRUE(panel.ShowTutorialForActionMenu(CommonPickUp));
    // Its body lies to the right, unmirrored, where it fits there.
    RunFrames(2);
    const Node& hand = *panel.GetNode().GetInChildren<KQPfUIHandClick>()->_pivot;
    EXPECT_TRUE(FingertipIsOn(hand.Position(), panel._btnPick->GetCenterPoint()));
    // The hand's own x axis, once rotated, still points to the right on the screen.
    EXPECT_GT((hand.LocalRotation() * Vec3{1, 0, 0}).x, 0);
    panel.SetInteractableButtons({{PlaceFurniture_Place}}, true);
    // Changing the actions takes the hand away at once, with no frame run in between, so it cannot
    // point at a button that no longer applies.
    EXPECT_EQ(panel.GetNode().GetInChildren<KQPfUIHandClick>(), nullptr);
    EXPECT_FALSE(panel.ShowTutorialForActionMenu(CommonPickUp));
    EXPECT_TRUE(panel.ShowTutorialForActionMenu(PlaceFurniture_Place));
}

}  // namespace
