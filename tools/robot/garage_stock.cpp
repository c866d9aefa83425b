/*
 * Fills a truck's stock from the garage phone and collects the bank's video rewards. Restock lets
 * the page plan the fill, reads the price from that plan, works out whether a loan is needed, and
 * pays only if this agrees with what the caller expects. The jobs count as done when the records
 * show a full truck, or more money or energy than before.
 */
#include "tools/robot/garage_stock.h"

#include "game/archive/archive_manager.h"
#include "game/dialogs/garage/loan.h"
#include "game/dialogs/shop_window.h"
#include "game/garage/pages/stock_up_page.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/price_text.h"
#include "tools/robot/garage.h"

namespace garage_jobs {
namespace {

/// A video, with the time that the stand-in takes to load another one.
constexpr float kVideoPatience = 30;
/// Until a dialog has grown to its size.
constexpr float kPopInSeconds = 0.6f;

float Money() { return Archives().Items().Money(); }
int Energy() { return Archives().Items().Energy(); }

float PlannedTotal(const KQPfUIGarageMenuAppPageStockUp& page) {
    float total = 0;
    // Items without fill information are skipped, so the sum covers what the page plans to add:
    // 12.5 and 7.5 give 20.
    for (const auto& item : page.AllListItems())
        if (item.FillIngredientInfo)
            total += item.FillIngredientInfo->PriceToAdd();
    return total;
}

}  // namespace

bool IsFull(KQFoodTruckType truck) {
    // One ingredient with free room is enough for false. An ingredient without fill information
    // does not count against the truck.
    for (const KQType ingredient : KQPfUIGarageMenuAppPageStockUp::_GetAllIngredientTypesFor(truck))
        if (const auto info =
                KQPfUIGarageMenuAppPageStockUp::_GetIngredientFillInfo(truck, ingredient);
            info && info->FreeRoom() > 0)
            return false;
    return true;
}

float Restock(Robot& robot, KQFoodTruckType truck, std::optional<bool> onLoan) {
    OpenTab(robot, KQTabMenuItemType::Garage_Main_StockUp);
    SelectTruck(robot, truck);
    auto& page = robot.WaitFor<KQPfUIGarageMenuAppPageStockUp>("the stock-up page");
    // The page can be there while it still lists another truck, and filling then would plan the
    // stock for that one.
    robot.WaitUntil("the truck's list", [&] { return page.CurrentFoodTruck() == truck; });
    robot.TapOn(*page._btnFillAllIngredient);
    const float total = PlannedTotal(page);
    const float money = Money();
    // Returning 0 for a full truck needs `onLoan` to be passed empty. The declared default is
    // false, not empty, so a plain call expects both room and enough money.
    if (total <= 0 && !onLoan)
        return 0;
    if (total <= 0)
        FailPlay("{} has room for nothing", EnumName(truck));
    // A price equal to the money needs no loan: 120 of 120 is paid outright, 121 is not.
    const bool borrows = total > money;
    if (onLoan && *onLoan != borrows)
        FailPlay("a restock of {} with {} of money {} a loan", PriceText(total), PriceText(money),
                 *onLoan ? "takes no" : "takes");
    robot.TapOn(*page._btnRestockFoodTruck);
    if (borrows) {
        auto& loan = robot.WaitFor<KQPfUIDialogLoanFromBank>("the offer of a loan");
        robot.Wait(kPopInSeconds);
        robot.Shot("loan");
        robot.TapOn(*loan._btnFillWithLoan);
    }
    robot.WaitUntil(fmt::format("{} to be full", EnumName(truck)), [&] { return IsFull(truck); });
    // Borrowing is expected to leave the money below zero, since the price was more than there
    // was: 100 of money and a price of 130 should end below 0.
    if (borrows && Money() >= 0)
        FailPlay("a loan left money {}", PriceText(Money()));
    return total;
}

void TakeBankVideos(Robot& robot) {
    OpenTab(robot, KQTabMenuItemType::Garage_Main_Bank);
    auto& shop = robot.WaitFor<KQPfUIWindowShop>("the bank's offers");
    const float money = Money();
    robot.TapOn(*shop._btnMoneyPackRV->_buttonTile);
    robot.WaitUntil("the money of a video", [&] { return Money() > money; }, kVideoPatience);
    // Read after the first reward has arrived, so the second wait compares with the state just
    // before its own tap.
    const int energy = Energy();
    robot.TapOn(*shop._btnEnergyPackRV->_buttonTile);
    robot.WaitUntil("the energy of a video", [&] { return Energy() > energy; }, kVideoPatience);
}

}  // namespace garage_jobs
