/*
 * Plays each lesson by waiting for a widget or a task of the game, acting on it, and waiting again
 * for what should follow. SetUpTheTable and ClearTheTable start by waiting for their own task, so
 * they must be called before the game has moved past it. FailPlay ends a lesson whose result is
 * wrong.
 */
#include "tools/robot/career_lessons.h"

#include "game/archive/archive_manager.h"
#include "game/dialogs/prices/menu_price_item.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/tray_trash.h"
#include "game/order_app/cart.h"
#include "game/order_app/inventory_item.h"
#include "game/order_app/order_app.h"
#include "game/store/game_manager.h"
#include "game/tables/locale_handler.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/tutorial/hand_click.h"
#include "tools/robot/jobs.h"

namespace lessons {
namespace {

using enum KQTask;

// Only an exact match counts: a task that is already over does not satisfy the wait.
void ExpectTask(Robot& robot, KQTask task, float seconds = Robot::kPatience) {
    robot.WaitUntil(
        fmt::format("the task {}", EnumName(task)), [task] { return jobs::CurrentTask() == task; },
        seconds);
}

// The wait accepts any hand on the screen; `name` just labels the wait and the picture, and the
// tap goes to `button`.
void FollowHand(Robot& robot, std::string_view name, const KQPfUISimpleButton& button) {
    robot.WaitFor<KQPfUIHandClick>(fmt::format("a hand on {}", name));
    robot.Wait(1);
    robot.Shot(name);
    robot.TapOn(button);
}

}  // namespace

void OrderATable(Robot& robot) {
    FollowHand(robot, "phone_button",
               robot.WaitFor<KQPfUIMenuPlaying>("the HUD").ButtonPhoneForOrder());
    robot.WaitFor<KQPfUIOrderAppStoreInventoryItem>("the shop");
    // This search needs the wait above, which lets the shop's items appear first.
    const auto* table = sight::Find<KQPfUIOrderAppStoreInventoryItem>(
        [](auto& item) { return item.InventoryItemType() == ItemToPointAt(); });
    if (!table)
        FailPlay("the shop does not offer what the task asks for");
    FollowHand(robot, "shop", *table->_btnAddToCart);
    FollowHand(robot, "cart", robot.WaitFor<KQPfUIOrderAppCart>("the cart").GetButtonBuy());
    robot.Wait(0.5f);
    robot.Shot("ordered");
}

void SetUpTheTable(Robot& robot, Vec3 place) {
    ExpectTask(robot, Task_PickUpContainerBox, 60);
    robot.Wait(2);
    // Takes the last box in the stock's list, which must not be empty by now.
    jobs::PickUp(robot, *GameManager().Stock().ContainerBox_GetAll().back());
    robot.Press(KQInteractionType::BoxOpen);
    jobs::PlaceFurniture(robot, place);
    // The box is thrown away only once the game has accepted the table and moved to its next task.
    ExpectTask(robot, Task_ServeCustomer);
    jobs::ThrowAwayBox(robot);
}

void LookAtThePrices(Robot& robot) {
    robot.TapOn(robot.WaitFor<KQPfUIMenuPlaying>("the HUD").ButtonPhoneForOrder());
    // Tabs are found by the game's own localized text, so the steps hold in any language.
    robot.TapLabel(KQLocaleHandler::StringOf(KQTabMenuItemType::Play_Manage));
    robot.TapLabel(KQLocaleHandler::StringOf(KQTabMenuItemType::Play_Manage_MenuPrice));
    robot.WaitFor<KQPfUIOrderAppPageManageMenuPriceItem>("the prices");
    robot.Wait(1);
    robot.Shot("prices");
    robot.TapOn(*robot.WaitFor<KQPfUIOrderApp>("the phone")._btnExit);
}

float ClearTheTable(Robot& robot) {
    ExpectTask(robot, Task_CleanTable);
    auto& trash = robot.WaitFor<KQPfCustomerTrayTrash>("a guest to finish eating", kLongWait);
    // Tip and money are read before the tray is cleared, as clearing it changes the balance.
    const float tip = trash.CashTip();
    const float money = Archives().Items().Money();
    jobs::ClearTable(robot, trash);
    ExpectTask(robot, Task_CompleteBusinessDay);
    // Half a cent allows for float rounding: from $100.00 with a $2.50 tip, $102.50 passes and
    // $102.49 fails. Other income meanwhile does no harm.
    if (Archives().Items().Money() < money + tip - 0.005f)
        FailPlay("the tip of ${:.2f} was not taken", tip);
    return tip;
}

}  // namespace lessons
