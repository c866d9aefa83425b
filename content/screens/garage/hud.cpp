#include "content/screens/garage/hud.h"

#include "content/screens/hud/widgets.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/ui/hud/day_and_time.h"
#include "game/ui/hud/menu_garage_main.h"
#include "game/ui/kit/money_counter.h"

namespace {

using namespace kit;

constexpr float kTop = 20;
constexpr Vec2 kCornerButtonSize{96, 102};

void FillTop(KQPfUIMenuGarageMain& hud, Node& top) {
    const float step = kCornerButtonSize.x + 14;
    hud._btnSettings = AddButton(top, at::TopLeft(kCornerButtonSize, {kMargin, kTop}),
                                 {.tone = tone::kCream, .icon = Symbol::Gear, .radius = 28});
    hud._btnAchievement = AddButton(top, at::TopLeft(kCornerButtonSize, {kMargin + step, kTop}),
                                    {.tone = tone::kCream,
                                     .icon = Hub().Sprites->IconButtonAchievement,
                                     .badge = true,
                                     .radius = 28});
    hud._uiDayAndTime =
        hud::AddDayAndTime(top, at::TopLeft(hud::kDayAndTimeSize, {kMargin + 2 * step + 6, kTop}));
    const hud::Wallets wallets = hud::AddWallets(top, hud::kWalletsTop);
    hud._uiMoney = wallets.money;
    hud._uiEnergy = wallets.energy;
}

void BuildGarageHud(Node& root) {
    AddCanvas(root, order::kHud);
    auto& hud = root.Add<KQPfUIMenuGarageMain>();
    Node& safe = AddSafeArea(root);
    hud._layoutLeft = RectOf(AddGroup(safe, "Left"));
    hud._layoutRight = RectOf(AddGroup(safe, "Right"));
    hud._layoutTop = RectOf(AddGroup(safe, "Top"));
    hud._layoutBottom = RectOf(AddGroup(safe, "Bottom"));
    FillTop(hud, hud._layoutTop->GetNode());
    // The phone takes the right of the screen, so the task waits under the buttons.
    hud._uiNextTask = hud::AddNextTask(
        hud._layoutLeft, at::TopLeft(hud::kNextTaskSize, {kMargin, garage_hud::kTaskTop}),
        KQPfUINextTask::_KQTaskKind::GarageScene);
}

}  // namespace

KQPfUIMenuGarageMain& AddGarageHud(Node& parent) {
    return *Instantiate({"GarageHud", BuildGarageHud}, &parent).Get<KQPfUIMenuGarageMain>();
}
