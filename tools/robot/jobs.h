#pragma once

#include "game/kitchen/front/checkout.h"
#include "tools/robot/robot.h"

class KQPfContainerBox;
class KQPfCustomerTrayTrash;
class KQPfFoodTruckBase;
class KQPfMachineBase;
class KQPfMenuServeTable;
class KQPfStaffOccupyFacilityBase;
class KQPfTipBox;

/// A player's jobs in the store, made of the robot's steps. Each leaves whatever facility it does
/// not need, walks where it has to, and checks that it has had its effect.
namespace jobs {

/// Waits through the splash, the loading and any introductions until the player can walk.
void EnterStore(Robot& robot);
/// For a prepared save: marks the introductions to the game, the tasks and the HUD's buttons seen.
void SkipIntroductions();
/// The look and the move lesson, as far as they are the current tasks.
void TakeLessons(Robot& robot);
/// None once the chain is done.
KQTask CurrentTask();
/// The first of the branch.
KQPfFoodTruckBase& Truck();
/// The first truck's main station.
KQPfMachineBase& Station();
/// One deed of the store's current task, if it is one that the first day teaches (the till, the
/// station, the storage and the grill), and waits for it to count. False, having done nothing,
/// for any other task. A payment that it takes goes on `bills`.
bool DoStoreTask(Robot& robot, std::vector<Bill>& bills);
/// Waits for the button, and goes through the question and the report to the garage. `onReport` is
/// called while the report shows the day.
void CloseBranch(Robot& robot, const std::function<void()>& onReport = {});
void WaitForGarage(Robot& robot);

// Facilities.
void WorkAt(Robot& robot, KQPfStaffOccupyFacilityBase& facility);
/// Does nothing for a player who works nowhere.
void Leave(Robot& robot);

// The counter.
/// Waits for the next customer and taps their card or cash, which opens the keypad or the drawer.
Bill OpenPayment(Robot& robot, KQPfCounterBase& counter);
/// What has to be typed, or given as change.
float AmountDue(const Bill& bill);
/// Clears the open panel, types or counts out that amount, and confirms it, right or wrong.
void EnterAmount(Robot& robot, float amount);
/// All of that, correctly.
Bill TakePayment(Robot& robot, KQPfCounterBase& counter);

// Ingredients.
/// As many as the bin has and the carry tray takes.
void FetchIngredient(Robot& robot, KQPfFoodTruckBase& truck, KQType ingredient);
/// Until the carry tray is empty or the machine's tray is full; returns how many went in.
int FillMachine(Robot& robot, KQPfMachineBase& machine);
/// What is left on the carry tray; with nothing left, it does nothing.
void ReturnIngredients(Robot& robot, KQPfFoodTruckBase& truck);
/// Into the station of the first truck; what does not fit goes back to the storage.
void EmptyCarryTray(Robot& robot, KQPfMachineBase& station);

// Cooking and serving.
/// At a main station that has all that the menu needs, cooked where it must be.
void Assemble(Robot& robot, KQPfMachineBase& station, KQMenuType menu);
/// Puts that many raw units on the grill, waits, and moves them to their tray.
void Grill(Robot& robot, KQPfMachineBase& station, KQType ingredient, int count = 1);
/// As many as there are, and as the grill and their tray take.
void GrillBatch(Robot& robot, KQPfMachineBase& station, KQType ingredient);
/// Fetches and grills whatever the station of the first truck lacks, and assembles the menu.
void Cook(Robot& robot, KQPfMachineBase& station, KQMenuType menu);
/// Whether the table has an order waiting whose menus are all finished.
bool IsAnyOrderReady(const KQPfMenuServeTable& table);
/// The first order on the board whose menus are finished.
void Serve(Robot& robot, KQPfMenuServeTable& table);
/// At the first truck's counter and front serve table: takes the next customer's payment, cooks
/// each menu that they have ordered at a station that makes it, and serves them; `onPaid` runs
/// between the payment and the cooking.
Bill SellOne(Robot& robot, const std::function<void()>& onPaid = {});

// Boxes and tables.
void PickUp(Robot& robot, KQPfContainerBox& box);
/// Into the nearest trash can.
void ThrowAwayBox(Robot& robot);
/// Holds a finger on a table until it comes loose.
void Lift(Robot& robot, KQPfInteractableObjectBase& table);
/// Stands the piece that is being placed on that point of the ground, after so many quarter turns.
void PlaceFurniture(Robot& robot, Vec3 point, int turns = 0);
void ClearTable(Robot& robot, KQPfCustomerTrayTrash& trash);
void CollectTips(Robot& robot, KQPfTipBox& jar);

}  // namespace jobs
