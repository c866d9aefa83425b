/*
 * Registers staged exhibits that take tutorial hints from their pools and bring them into a state
 * worth looking at. A hint needs something to point at, so an action either builds a screen with
 * one button or picks a point in the staged view, hands it to the hint and then starts it. What is
 * on a canvas and what is in the world have to be told apart, since some hints are given that
 * choice as a flag. One module object at the end adds the groups of hands, pointers and overlays.
 */
#include "content/screens/kit/kit.h"
#include "content/templates/effects/staging.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/ui/tutorial/direction_line.h"
#include "game/ui/tutorial/hand_click.h"
#include "game/ui/tutorial/overlays.h"
#include "game/ui/tutorial/reverse_mask.h"
#include "game/ui/tutorial/slide_in_panels.h"
#include "game/ui/tutorial/target_indicators.h"
#include "game/ui/tutorial/tutorial_dialogs.h"
#include "game/ui/tutorial/tutorial_drag.h"
#include "game/ui/tutorial/tutorial_tap.h"

namespace {

using namespace staging;

// An action with no effect, for dialogs that want a callback. No object stands behind it, so its
// owner is the one that lasts for ever.
Action Ignore() {
    return {Owner::Forever(), [] {}};
}

/// A button to point at, that far to the right of the middle of the screen.
Node& ShowButton(float x = 0) {
    // The offset is captured by value, so the builder does not depend on this call's stack frame.
    const auto build = [x](Node& root) {
        kit::AddCanvas(root, kit::order::kHud);
        kit::AddButton(root, kit::at::Center(kit::kButtonSize, {x, 0}),
                       {.title = kit::Term("TextOK")});
    };
    // Hints aim at the button's centre point rather than at its root. The builder adds a single
    // button, so the search by type has one possible result.
    return Instantiate({"Screen", build}).GetInChildren<KQPfUISimpleButton>()->GetCenterPoint();
}

void AddHandExhibits(Resources& resources) {
    // Without a type argument the action is not handed a hint, so this one leases its own hands,
    // which lets it show two at once.
    AddAction(resources, PoolId::KQPfUIHandClick, kSquare, 0.1f, [] {
        // The plain hand goes with the button at x = 300 and the flipped one with the button at x
        // = -300.
        for (const bool flip : {false, true}) {
            // Declared inside the loop, so each pass begins with an empty lease.
            Lease<KQPfUIHandClick> hand;
            Node& button = ShowButton(flip ? -300 : 300);
            PointHandAt(hand, button, &button, flip);
        }
    });
    // The target is a point in the view and not a node on a canvas, hence the world flag.
    AddAction(resources, PoolId::KQPfUITutorialTap, kStation, 0.35f,
              [] { ShowTapHand(PointAt(InView({0.36f, 0.42f}, 1.6f)), {.inWorld = true}); });
    AddAction<KQPfUITutorialDrag>(resources, PoolId::KQPfUITutorialDrag, kSquare, 1.5f,
                                  [](auto& hand) {
                                      // Both ends are canvas nodes, so the world flag is off. The
                                      // two buttons stand 800 apart, at x = -400 and x = 400. C++
                                      // may build them in either order, which does not matter, as
                                      // each gets a screen of its own.
                                      hand.SetIsTargetInWorld(false);
                                      hand.SetDragTarget(&ShowButton(-400), &ShowButton(400));
                                      hand.StartTutorial(0);
                                  });
    AddAction<KQPfUITutorialReverseMask>(
        resources, PoolId::KQPfUITutorialReverseMask, kStation, 1.2f, [](auto& mask) {
            // The hole is placed in UI coordinates, so the spot is converted with OnScreen. It is
            // the same spot, 0.36 by 0.42, that the tap exhibit uses on the same stage.
            mask.SetUnmaskPositionInUGUI(OnScreen({0.36f, 0.42f}));
            mask.SetTutorialDescription(kit::Term("TextHotDogTapBunFirst"));
            mask.StartTutorial(0);
        });
}

void AddPointerExhibits(Resources& resources) {
    AddAction<KQPfTargetIndicator>(
        resources, PoolId::KQPfTargetIndicator, kSquare, 0.1f, [](auto& marker) {
            // The marker from the action takes the point made with 3; a second one, popped by this
            // marker's own item type, takes the point made with 9, so that the two can be
            // compared.
            marker.SetTarget(&PointAt(InView({0.5f, 0.3f}, 3)));
            Pool()
                .PopupObject<KQPfTargetIndicator>(marker.ObjectItemType())
                ->SetTarget(&PointAt(InView({0.39f, 0.38f}, 9)));
        });
    // With a view that runs from 0 to 1, an x of 1.4 lies beyond the right edge, which gives the
    // arrow something off the screen to point at.
    AddAction<KQPfUITargetIndicator>(
        resources, PoolId::KQPfUITargetIndicator, kSquare, 1,
        [](auto& arrow) { arrow.SetTarget(&PointAt(InView({1.4f, 0.2f}, 4))); });
    AddAction<KQPfUITutorialDirectionToTarget>(resources, PoolId::KQPfUITutorialDirectionToTarget,
                                               "Kitchens/HotDog/Stations", 0.3f, [](auto& line) {
                                                   line.ShowLineToTarget(
                                                       {}, &PointAt(InView({0.5f, 0.5f}, 0.1f)),
                                                       &PointAt(InView({0.78f, 0.3f}, 2)), 5);
                                               });
    AddAction<KQPfUITutorialArrowIndicator>(
        resources, PoolId::KQPfUITutorialArrowIndicator, kSquare, 0.2f, [](auto& arrow) {
            // The arrow is hung on the button before it starts, as its direction is relative to
            // that parent.
            arrow.SetObjectParent(&ShowButton());
            arrow.StartTutorial(KQPfUITutorialArrowIndicator::KQArrowDirection::Bottom);
        });
}

void AddOverlayExhibits(Resources& resources) {
    AddAction<KQPfUITutorialMenuButton>(
        resources, PoolId::KQPfUITutorialMenuButton, kSquare, 0.8f, [](auto& hint) {
            hint.SetDescription(kit::Term("TextTutorialMenuButtonOrderApp"));
            hint.StartTutorial({}, {});
        });
    AddAction<KQPfUITutorialCheckoutChatDialog>(
        resources, PoolId::KQPfUITutorialCheckoutChatDialog, "Branches/Park/Window", 0.1f,
        [](auto& bubble) {
            // Icon, texts and price are filled in before the bubble is shown. The amount is a
            // sample appended to the translated term.
            bubble.SetPaymentIcon(Hub().Sprites->IconPaymentTypeCash);
            bubble.SetDescription(kit::Term("TextTutorialPaymentCash"));
            bubble.SetPriceText(kit::Term("TextChangeColon") + " $3.5");
            bubble.ShowDialog(&PointAt(InView({0.55f, 0.35f}, 1)));
        });
    // Both lessons derive from the same dialog base, so one body serves the two pool ids.
    for (const PoolId id :
         {PoolId::KQPfUITutorialInputControlRotate, PoolId::KQPfUITutorialInputControlMove})
        AddAction<KQPfUITutorialDialogBase>(resources, id, kSquare, 0.8f, [](auto& lesson) {
            lesson.ShowTutorial(true, Ignore());
        });
    AddAction<KQPfUIQueryExitFacility>(
        resources, PoolId::KQPfUIQueryExitFacility, kStation, 1, [](auto& panel) {
            // The empty callback is owned by the panel here, unlike that of Ignore(). The box is
            // opened first and the hand asked for second.
            panel.ShowDialogBox(KQInteractionType::Machine_Unoccupy, {}, {panel, [](auto&) {}});
            panel.TryToShowTutorialHandClick();
        });
    AddAction<KQPfUIQueryCloseStore>(resources, PoolId::KQPfUIQueryCloseStore, kSquare, 1,
                                     [](auto& panel) { panel.ShowDialogBox(false, Ignore()); });
}

// A namespace-scope object, constructed at static initialisation. A new exhibit needs no change
// here if it joins one of the three groups.
const ContentModule kHintExhibits([](Resources& resources) {
    AddHandExhibits(resources);
    AddPointerExhibits(resources);
    AddOverlayExhibits(resources);
});

}  // namespace
