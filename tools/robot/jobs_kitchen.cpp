/*
 * Takes food from the storage to the customer: raw units travel on the player's carry tray to the
 * station's trays, over the grill to the cooked trays, and from there into a finished menu. Cook
 * drives this, fetching and grilling until the trays hold what the menu needs and only then
 * calling Assemble. SellOne sets it between the payment and Serve. The carry tray is shared by the
 * fetching, filling and returning steps, so each has to leave it as the next expects. The waits
 * mostly watch trays, counts and records, with short pauses for units in flight.
 */
#include "game/archive/archive_manager.h"
#include "game/core/my_helper.h"
#include "game/dialogs/kitchen/cooking_panels.h"
#include "game/dialogs/kitchen/order_board.h"
#include "game/dialogs/kitchen/order_board_row.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/machines/grill.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/player/character_player.h"
#include "game/store/food_truck.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "tools/robot/jobs.h"

namespace jobs {
namespace {

/// Seconds in which a unit that has been tapped flies to its place.
constexpr float kFlightSeconds = 0.6f;
constexpr float kLongestCooking = 20;
/// Seconds in which a busy crew gets another order ready.
constexpr float kNextOrderSeconds = 60;
/// For a tap that may have gone to a pop-up instead: the seconds to wait, and the tries.
constexpr float kAnswerSeconds = 3;
constexpr int kMostTaps = 3;

// The station does not take taps at every moment, and one sent too early would be lost, so this
// waits for it first.
void TapPart(Robot& robot, const KQPfMachineBase& station, const KQPfInteractableObjectBase& part) {
    robot.WaitUntil("the station to take taps", [&] { return station.CanTapObjectInMachine(); });
    robot.TapObject(part);
}

// An empty or missing tray fails here by name, where a tap on it would only show up later as a
// wait that never ends.
void TapTray(Robot& robot, const KQPfMachineBase& station, KQCookingStatus status, KQType type) {
    const KQPfPrepTrayBase* tray = station.PrepTray_Find(status, type);
    if (!tray || tray->IsContainerSpaceEmpty())
        FailPlay("the station has no {} {}", EnumName(status), EnumName(type));
    TapPart(robot, station, *tray);
}

}  // namespace

void FetchIngredient(Robot& robot, KQPfFoodTruckBase& truck, KQType ingredient) {
    const auto* bin = truck.IngredientStorage_GetStorage(KQType::IngredientsStorage, ingredient);
    if (!bin)
        FailPlay("the truck has no bin of {}", EnumName(ingredient));
    Leave(robot);
    robot.GoTo(*bin);
    robot.Shot("bin");
    robot.Press(KQInteractionType::IngredientStorage_PickUp);
    // The test is on the kind and not on the number, so the pause after it gives the units time to
    // land on the tray.
    robot.WaitUntil("the carry tray", [&] {
        return robot.Player().TrayToMove_GetCurrentIngredientType() == ingredient;
    });
    robot.Wait(kFlightSeconds);
}

int FillMachine(Robot& robot, KQPfMachineBase& machine) {
    const KQPfCharacterPlayer& player = robot.Player();
    // Kind and number are noted before the first unit goes: an emptied tray can no longer tell
    // what it carried, and the result is the difference to the number at the start.
    const KQType ingredient = player.TrayToMove_GetCurrentIngredientType();
    const int carried = player.TrayToMove_GetOccupiedSpaceCount();
    robot.GoTo(machine);
    robot.Shot("carrying");
    // With 8 units carried, room for 5 and one unit leaving per press, this presses five times,
    // returns 5 and leaves 3 on the carry tray for the caller to deal with.
    while (!player.TrayToMove_IsEmpty() &&
           machine.PrepTray_GetAvailableTrayToPush(KQCookingStatus::Raw, ingredient)) {
        const int before = player.TrayToMove_GetOccupiedSpaceCount();
        robot.AimAt(machine);
        robot.Press(KQInteractionType::CookingMachine_PrepTray_Place);
        // Without this wait the next round could read a count that has not changed yet and press
        // once too often.
        robot.WaitUntil("a unit to leave the carry tray",
                        [&] { return player.TrayToMove_GetOccupiedSpaceCount() < before; });
    }
    return carried - player.TrayToMove_GetOccupiedSpaceCount();
}

void ReturnIngredients(Robot& robot, KQPfFoodTruckBase& truck) {
    if (robot.Player().TrayToMove_IsEmpty())
        return;
    robot.GoTo(*truck.IngredientStorage_Get(KQType::IngredientsStorage));
    robot.Press(KQInteractionType::IngredientStorage_Place);
    // Being empty is not enough here: the tray itself has to be out of the player's hands.
    robot.WaitUntil("the carry tray to go", [&] { return !robot.Player().TrayToMove_IsHolding(); });
}

void Assemble(Robot& robot, KQPfMachineBase& station, KQMenuType menu) {
    WorkAt(robot, station);
    const ArchiveFoodTruckWrapper& records = *station.FoodTruck_GetFoodTruckArchiveData();
    // The finished menus of this kind are counted first, since some may already be standing there;
    // only one more proves that this one is done.
    const int before = records.CompletedMenu_GetCount(menu);

    // Searches the screen on every call, so no row is kept that the list may have changed in the
    // meantime.
    const auto findRow = [&] {
        return sight::Find<KQPfUIChooseMenuToCookItem>(
            [&](const KQPfUIChooseMenuToCookItem& row) { return row.MenuType() == menu; });
    };
    robot.WaitUntil(fmt::format("{} on the station's list", EnumName(menu)),
                    [&] { return findRow() != nullptr; });
    robot.TapOn(*findRow()->_button);
    robot.Wait(kFlightSeconds);

    // Each unit is tapped singly and in the order of the menu's table, from the tray with the
    // right cooking status. A menu with two of a kind therefore taps the same tray twice, and the
    // trays must be stocked beforehand.
    for (const KQDataTypeIngredientType& unit : Tables().MenuInfo.Util_GetIngredientsFor(menu)) {
        TapTray(robot, station, unit.CookingStatus, unit.IngredientType);
        robot.Wait(kFlightSeconds);
    }
    robot.Shot("assembled");
    robot.WaitUntil(fmt::format("{} to be finished", EnumName(menu)),
                    [&] { return records.CompletedMenu_GetCount(menu) > before; });
}

// Works on the station's first grill. The count should be at least 1, as the wait for the grill
// does not accept an empty one.
void Grill(Robot& robot, KQPfMachineBase& station, KQType ingredient, int count) {
    WorkAt(robot, station);
    const KQPfMachineGrillBase& grill = *station.Grill_GetGrill(0);
    for (int i = 0; i < count; ++i) {
        TapTray(robot, station, KQCookingStatus::Raw, ingredient);
        robot.Wait(kFlightSeconds);
    }
    robot.Shot("grilling");
    // The grill must hold something as well as have nothing still cooking. Before the first unit
    // lands it also has nothing cooking, and would otherwise pass for done.
    robot.WaitUntil(
        "the grill to be done",
        [&] { return !grill.IsEmpty() && grill.GetCookingCookingIngredientCount() == 0; },
        kLongestCooking);

    // The number is read anew in each round, so the loop fits a grill that gives up its units one
    // by one: from 3 it waits for fewer than 3, and it stops at 0.
    while (const int done = grill.GetCookingCompleteIngredientCount()) {
        TapPart(robot, station, grill);
        robot.WaitUntil("a unit to leave the grill",
                        [&] { return grill.GetCookingCompleteIngredientCount() < done; });
        robot.Wait(kFlightSeconds);
    }
}

bool IsAnyOrderReady(const KQPfMenuServeTable& table) {
    ArchiveFoodTruckWrapper& records = *table.FoodTruck_GetFoodTruckArchiveData();
    return std::ranges::any_of(
        records.CustomerWaitingMenu().GetAllCustomerWaitingMenu(table.InteractableType(), true),
        [&](const KQMenuWaitingCustomerData& order) {
            // The ordered menus are turned into a number for each kind, so an order with the same
            // menu twice is ready only when two of it are finished.
            return records.CompletedMenu_HasAll(MyHelper::ListToDictionaryCount(order.OrderedMenu));
        });
}

void Serve(Robot& robot, KQPfMenuServeTable& table) {
    WorkAt(robot, table);
    // Needs the board to be open, as it goes straight to its rows. Gives the first row whose menus
    // are all finished, or null.
    const auto findRow = [] {
        const auto* board = sight::Find<KQPfUIMenuServeTableApp>();
        for (KQPfUIMenuServeTableAppItem* row : board->Rows())
            if (row->HasAllMenu())
                return row;
        return static_cast<KQPfUIMenuServeTableAppItem*>(nullptr);
    };
    robot.WaitFor<KQPfUIMenuServeTableApp>("the order board");
    // What was ready as the player set off may have been handed out by the crew before the player
    // took the table over: the player waits at the board for the next, as the crew cooks it.
    const auto isServable = [&] { return findRow() && !table.Tray_IsFull(); };
    // Two things end this wait: a ready row with room on the table, or a ready order in the
    // records that has no row yet. The second is sorted out by opening the board anew.
    robot.WaitUntil(
        "an order that is ready",
        [&] { return isServable() || (!findRow() && IsAnyOrderReady(table)); }, kNextOrderSeconds);
    // The board puts the ready orders first only as it opens or takes a new order, so one that
    // became ready further down may have no row: stepping away and back brings it up.
    if (!isServable()) {
        Leave(robot);
        WorkAt(robot, table);
        robot.WaitFor<KQPfUIMenuServeTableApp>("the order board");
        robot.WaitUntil("an order that is ready", isServable);
    }
    robot.Shot("order_board");

    // The order is remembered by its number, because its row can vanish or pass to another order
    // as soon as it is served, while the table's tray can still be asked for that number.
    const uint64_t order = findRow()->OrderID();
    const auto isOnTable = [&] { return table.Tray_PeekTrayFor(order) != nullptr; };
    // A pop-up that opens with the tap, such as a level reached by the last serving, takes it.
    // So may one that opens just before it, after which the board can stay out of reach until it
    // is opened anew.
    const auto isInReach = [&] {
        // A row can exist while its button cannot be touched, so both are asked for.
        const KQPfUIMenuServeTableAppItem* row = findRow();
        return row && sight::TouchPointOf(row->_btnServe->GetNode());
    };
    for (int taps = 1; taps < kMostTaps; ++taps) {
        if (!robot.TryWaitUntil(isInReach, kAnswerSeconds)) {
            robot.TryToDismissPopup();
            Leave(robot);
            WorkAt(robot, table);
            robot.WaitFor<KQPfUIMenuServeTableApp>("the order board");
            robot.WaitUntil("an order that is ready", [&] { return findRow() != nullptr; });
        }
        // The list lends its rows to the orders in view, so a new order can take the row, and
        // its button, from under the finger: the button is looked for anew in each frame.
        robot.TapOn("the button of an order that is ready", [&]() -> const Node* {
            const KQPfUIMenuServeTableAppItem* row = findRow();
            return row ? &row->_btnServe->GetNode() : nullptr;
        });
        // A further tap makes sense only while the same order still heads the ready ones. If no
        // row is ready, or another order has moved up, the tap has evidently had its effect and
        // one more could serve the wrong order.
        if (robot.TryWaitUntil(isOnTable, kAnswerSeconds) || !findRow() ||
            findRow()->OrderID() != order)
            break;
        robot.TryToDismissPopup();
    }
    // The loop can also end without the order in place, so this wait has the last word.
    robot.WaitUntil("the order to lie on the table", isOnTable);
}

// The player ends with an empty tray, so the next fetch can be for another ingredient.
void EmptyCarryTray(Robot& robot, KQPfMachineBase& station) {
    FillMachine(robot, station);
    if (!robot.Player().TrayToMove_IsEmpty())
        ReturnIngredients(robot, Truck());
}

void GrillBatch(Robot& robot, KQPfMachineBase& station, KQType ingredient) {
    const KQPfPrepTrayBase& raw = *station.PrepTray_Find(KQCookingStatus::Raw, ingredient);
    const KQPfPrepTrayBase& cooked = *station.PrepTray_Find(KQCookingStatus::Cooked, ingredient);
    // The smallest of three limits counts: with 6 raw units, 4 free places on the grill and 7 of
    // 10 places taken on the cooked tray, 3 go on. More would have nowhere to lie when done.
    Grill(robot, station, ingredient,
          std::min({raw.GetContainingIngredientCount(), station.Grill_GetEmptyCount(0),
                    cooked.GetTotalContainerSpaceCount() - cooked.GetContainingIngredientCount()}));
}

void Cook(Robot& robot, KQPfMachineBase& station, KQMenuType menu) {
    const auto countOf = [&](KQCookingStatus status, KQType ingredient) {
        return station.PrepTray_Find(status, ingredient)->GetContainingIngredientCount();
    };
    // A menu may take more than one of a kind, such as two sausages.
    std::vector<std::pair<KQDataTypeIngredientType, int>> needs;
    // Units are gathered by ingredient and cooking status together. One bun and two cooked
    // sausages give a need of 1 and a need of 2, while the same ingredient raw and cooked would
    // stay two separate needs.
    for (const KQDataTypeIngredientType& unit : Tables().MenuInfo.Util_GetIngredientsFor(menu)) {
        const auto same = std::ranges::find_if(needs, [&](const auto& need) {
            return need.first.IngredientType == unit.IngredientType &&
                   need.first.CookingStatus == unit.CookingStatus;
        });
        if (same == needs.end())
            needs.emplace_back(unit, 1);
        else
            ++same->second;
    }
    for (const auto& [unit, count] : needs) {
        const KQType ingredient = unit.IngredientType;
        // Each round should bring at least one unit, so a need of 2 gets at most two rounds. If
        // the tray is still short after that, the play fails instead of going round for ever.
        for (int rounds = 0; countOf(unit.CookingStatus, ingredient) < count; ++rounds) {
            if (rounds == count)
                FailPlay("the station cannot get {} {} {}", count, EnumName(unit.CookingStatus),
                         EnumName(ingredient));
            // Raw units already at the station go straight to the grill. The walk to the storage
            // is made only when there are none, or when raw units are themselves what is missing.
            if (countOf(KQCookingStatus::Raw, ingredient) == 0 ||
                unit.CookingStatus == KQCookingStatus::Raw) {
                FetchIngredient(robot, Truck(), ingredient);
                EmptyCarryTray(robot, station);
            }
            if (unit.CookingStatus == KQCookingStatus::Cooked)
                GrillBatch(robot, station, ingredient);
        }
    }
    Assemble(robot, station, menu);
}

Bill SellOne(Robot& robot, const std::function<void()>& onPaid) {
    KQPfFoodTruckBase& truck = Truck();
    const Bill bill = TakePayment(robot, *truck._counterFront);
    if (onPaid)
        onPaid();
    // Read only after the payment, as that is what places the order in the records.
    const auto waiting = Archives()
                             .FoodTruckDataOf(truck.FoodTruckType())
                             ->CustomerWaitingMenu()
                             .GetAllCustomerWaitingMenuForAll(true);
    if (waiting.empty())
        FailPlay("a payment left no order");
    // The last waiting order is taken to be that of the customer who has just paid.
    for (const KQMenuType menu : waiting.back().OrderedMenu) {
        const std::vector<KQPfMachineBase*> stations =
            truck.Machine_FindAllMachineToCook(menu, false);
        if (stations.empty())
            FailPlay("{} has no station for {}", EnumName(truck.FoodTruckType()), EnumName(menu));
        Cook(robot, *stations.front(), menu);
    }
    // Comes after the whole order has been cooked, since the board counts a row as ready only when
    // all its menus are finished.
    Serve(robot, *truck._menuServeTableFront);
    return bill;
}

}  // namespace jobs
