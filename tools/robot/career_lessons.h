#pragma once

#include "tools/robot/robot.h"

/// The store's lessons after the first day, as a player follows their hands: a table is ordered
/// by the phone, set up in the park, and cleared once its first guest has eaten.
namespace lessons {

/// Seconds to wait for what other people do in their own time.
inline constexpr float kLongWait = 600;

/// From the HUD's phone button through the shop and the cart to the purchase.
void OrderATable(Robot& robot);
/// Picks up the delivered box, opens it, places the table at `place` and throws the box away.
void SetUpTheTable(Robot& robot, Vec3 place);
/// Opens the prices among the phone's pages for managing the store, and closes the phone.
void LookAtThePrices(Robot& robot);
/// Waits for a guest to leave their tray, clears it and checks that the tip was taken. Returns
/// the tip.
float ClearTheTable(Robot& robot);

/// The nearest place to `from` that the player can reach and where they stand in nobody's way, for
/// a player who leaves the work to the crew: the branch's first place may lie in the queue of a
/// truck that comes later.
Vec3 QuietSpotNear(Vec3 from);

}  // namespace lessons
