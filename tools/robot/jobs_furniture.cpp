/*
 * Handles the things that stand about the store: boxes, furniture, leftovers and the tip jar. The
 * functions walk up to the object, make one gesture, and wait for the object or the player's hands
 * to show the result. Two pairs depend on each other through what the player holds: ThrowAwayBox
 * needs a box that has been picked up, and PlaceFurniture a piece that has come loose, for example
 * through Lift.
 */
#include "game/dialogs/queries.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/tip_box.h"
#include "game/kitchen/front/trash_can_base.h"
#include "game/kitchen/front/tray_trash.h"
#include "game/player/character_player.h"
#include "game/player/input_simulator.h"
#include "game/store/game_manager.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "tools/robot/jobs.h"

namespace jobs {
namespace {
/// Metres from which a piece is placed: clear of it, and well within the aim's reach.
constexpr float kPlacingDistance = 3;
}  // namespace

void PickUp(Robot& robot, KQPfContainerBox& box) {
    Leave(robot);
    robot.GoTo(box);
    robot.Shot("box");
    robot.Press(KQInteractionType::CommonPickUp);
    // Compares with this very box, so another one in the player's hands does not pass.
    robot.WaitUntil("the box to be held",
                    [&] { return robot.Player().GetHoldingContainerBox() == &box; });
    // The box counts as held from the start of the movement; the pause lets the movement finish
    // before the next step.
    robot.Wait(robot.Player()._durationPickupItem);
}

void ThrowAwayBox(Robot& robot) {
    // The lease runs empty when the box is destroyed, and that is the sign the wait at the end
    // looks for. A plain pointer could not show it.
    const Lease<KQPfContainerBox> box = robot.Player().GetHoldingContainerBox();
    const auto* can =
        GameManager().Stock().FindNearestTrashCan(robot.Player().Position(), true, false);
    if (!box || !can)
        FailPlay("there is no box to throw away, or no can");
    robot.GoTo(*can);
    robot.Shot("trash_can");
    robot.Press(KQInteractionType::BoxThrowAway);
    robot.WaitUntil("the can to take the box", [&] { return !box; });
}

void Lift(Robot& robot, KQPfInteractableObjectBase& table) {
    const KQPfCharacterPlayer& player = robot.Player();
    Leave(robot);
    robot.GoTo(table);
    // The time comes from the game's own setting plus a tenth of a second, so a setting of 0.5
    // makes a hold of 0.6 and a change to it needs no change here.
    robot.Hold(sight::ScreenCenter(), player._inputSimulator->_holdingDuration + 0.1f);
    robot.WaitUntil("the table to come loose",
                    [&] { return player.FurnitureBeingPlaced() == &table; });
}

void PlaceFurniture(Robot& robot, Vec3 point, int turns) {
    const KQPfCharacterPlayer& player = robot.Player();
    robot.WaitUntil("a piece to place", [&] { return player.FurnitureBeingPlaced(); });
    // The player stops on the side of the point they come from. With the player at x = 10 and the
    // point at x = 2, the direction is 1 along x and the player walks to x = 5.
    robot.WalkTo(point + Normalized(Flat(player.Position() - point)) * kPlacingDistance);
    robot.LookAt(point);
    for (int i = 0; i < turns; ++i)
        robot.Press(KQInteractionType::PlaceFurniture_RotateNormal);
    robot.Shot("placing");
    robot.Press(KQInteractionType::PlaceFurniture_Place);
    robot.WaitUntil("the piece to stand", [&] { return !player.FurnitureBeingPlaced(); });
}

void ClearTable(Robot& robot, KQPfCustomerTrayTrash& trash) {
    // Taken before the clean-up, as the leftovers cease to exist with it and the reference must
    // not be used after that.
    const Lease<KQPfCustomerTrayTrash> leftovers = trash;
    Leave(robot);
    robot.GoTo(trash);
    robot.Shot("leftovers");
    robot.Press(KQInteractionType::Trash_CleanUpTable);
    robot.WaitUntil("the table to be clear", [&] { return !leftovers; });
}

void CollectTips(Robot& robot, KQPfTipBox& jar) {
    Leave(robot);
    robot.GoTo(jar);
    // Tapping the middle of the screen counts on GoTo having left the view on the jar.
    robot.Tap(sight::ScreenCenter());
    const auto& dialog = robot.WaitFor<KQPfUIQueryCollectTipBox>("the tip jar's dialog");
    robot.Wait(0.6f);
    robot.Shot("tip_jar");
    robot.TapOn(*dialog._btnCollectByAD);
    // Asks the jar and not the dialog, so a dialog that merely closes does not pass. It has 20
    // seconds for this.
    robot.WaitUntil("the jar to be empty", [&] { return jar.GetCurrentTip() == 0; }, 20);
}

}  // namespace jobs
