/*
 * Builds the garage's HUD and stores its money and energy counters and its task widget in the HUD
 * component's fields.
 */
#include "content/screens/garage/hud.h"

#include "content/screens/hud/widgets.h"
#include "game/ui/hud/day_and_time.h"
#include "game/ui/hud/menu_garage_main.h"

namespace {

using namespace kit;

void BuildGarageHud(Node& root) {
    auto& hud = hud::AddHud<KQPfUIMenuGarageMain>(root);
    // AddHud has to come first, as the counters and the task hang in the layouts it provides.
    const hud::Wallets wallets =
        hud::AddWallets(hud._layoutTop->GetNode(), hud::kWalletsTop, garage_hud::kRoomForAFigure);
    hud._uiMoney = wallets.money;
    hud._uiEnergy = wallets.energy;
    // The phone takes the right of the screen, so the task waits under the buttons.
    hud._uiNextTask = hud::AddNextTask(
        hud._layoutLeft, at::TopLeft(hud::kNextTaskSize, {kMargin, garage_hud::kTaskTop}),
        KQPfUINextTask::_KQTaskKind::GarageScene);
}

}  // namespace

// The dereference relies on BuildGarageHud adding the component to the root it is given.
KQPfUIMenuGarageMain& AddGarageHud(Node& parent) {
    return *Instantiate({"GarageHud", BuildGarageHud}, &parent).Get<KQPfUIMenuGarageMain>();
}
