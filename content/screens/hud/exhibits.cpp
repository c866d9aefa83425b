/*
 * Registers staged scenes of the store's HUD, such as a busy day, a checkout or a recipe, each
 * under a name that starts with "Hud/". A scene is a backdrop, a length in seconds and a start
 * function. The start functions put sample orders, money and levels into the shared archives, then
 * bring up the HUD, the controls and the pooled dialogs that belong to the moment. Orders go in
 * before the HUD or board that is to show them. Orders and the hidden truck both use kTruck, so
 * that panels tied to that truck and the archive speak of the same one.
 */
#include "content/screens/hud/player_controls.h"
#include "content/screens/hud/store_hud.h"
#include "content/screens/kit/kit.h"
#include "content/screens/kit/shown.h"
#include "content/templates/effects/staging.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/events.h"
#include "game/dialogs/checkout/checkout_method_base.h"
#include "game/dialogs/introductions.h"
#include "game/dialogs/kitchen/box_labels.h"
#include "game/dialogs/kitchen/cooking_panels.h"
#include "game/dialogs/kitchen/machine_panels.h"
#include "game/dialogs/kitchen/order_board.h"
#include "game/dialogs/kitchen/video_offers.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/machines/machine.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/aim.h"
#include "game/ui/hud/current_order.h"
#include "game/ui/hud/day_and_time.h"
#include "game/ui/hud/interactable_actions.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/hud/next_task.h"
#include "game/ui/hud/pending_customer_order.h"
#include "game/ui/kit/popups/banners.h"
#include "game/ui/tutorial/overlays.h"
#include "game/ui/tutorial/slide_in_panels.h"

namespace {

using namespace staging;
using enum KQMenuType;

constexpr std::string_view kOutside = "Store/Park/Start";
constexpr std::string_view kInside = "Store/Park/Kitchen";
constexpr std::string_view kWindow = "Front/Windows/Serving";
constexpr std::string_view kBurgerStation = "Kitchens/Burger/Main";
// Orders are filed under this truck and the hidden truck is made from it; a different value in one
// of the two places would leave the order board without the orders placed here.
constexpr KQFoodTruckType kTruck = KQFoodTruckType::FoodTruck_HotDog1;
constexpr float kSettled = 1.2f;

// A callback that does nothing, for screens that ask for one when a scene has nothing to go on to.
// It captures nothing, so an owner that lasts forever is no burden.
Action Ignore() {
    return {Owner::Forever(), [] {}};
}

template <class T>
T& Pop(PoolId id) {
    return kit::PopToShow<T>(id);
}

/// For the panels that belong to one of its facilities.
KQPfFoodTruckBase& AddHiddenTruck() {
    // Turned off at once, so it is not seen in the scene, yet its fields and child components can
    // still be handed to panels.
    KQPfFoodTruckBase& truck = *Pool().CreateFoodTruck(kTruck, nullptr);
    SetActive(&truck, false);
    return truck;
}

// Each inner list is one customer's order, and may name the same menu twice.
void PlaceOrders(const std::vector<std::vector<KQMenuType>>& orders) {
    ArchiveFoodTruckWrapper& truck = *Archives().FoodTruckDataOf(kTruck);
    uint64_t id = 41;
    for (const std::vector<KQMenuType>& menus : orders) {
        // Raised before use, so the first order gets 42 and the second 43. Counting starts afresh
        // on every call, so a second call in the same scene would give the same ids again.
        ++id;
        truck.CustomerWaitingMenu().AddCustomerWaitingMenu(KQType::MenuServeTable_Front, id, id,
                                                           KQCustomerType::Customer1, 5, 0, 0,
                                                           kTruck, menus, false);
    }
}

void PlaceManyOrders() {
    // One finished HotDog_Classic goes into stock, which is just what the second order below asks
    // for; for HotDog_Cheese and the rest this adds nothing. The orders therefore differ in
    // whether they can be served.
    Archives().FoodTruckDataOf(kTruck)->StockMachine().CompletedMenu_Push(
        KQType::HotDogMachine_HotDogMachine_1, 0, HotDog_Classic, false);
    PlaceOrders({{HotDog_Cheese, HotDog_Cheese, HotDogSide_CornDog},
                 {HotDog_Classic},
                 {HotDog_Classic, HotDog_DoubleSausage, HotDogSide_CheeseFries},
                 {HotDog_PickleCheese},
                 {HotDog_BaconCheese}});
}

// Brings up the HUD with a given task and sum of money, and returns it so that a scene can adjust
// it further.
KQPfUIMenuPlaying& ShowHud(KQTask task, float money = 300) {
    KQPfUIMenuPlaying& hud = AddStoreHud(CreateNode("Screens"));
    hud.ShowAllUI(true);
    // The HUD wants an index into the task table, so the first task of the wanted kind is looked
    // up.
    hud.UINextTask().SetCurrentTaskIndex(Tables().TaskInfo.FindFirstTask(task));
    Archives().Items().SetMoney(money);
    // The money is set when the HUD already stands, and the broadcast carries the new sum to
    // whatever listens. Sent before AddStoreHud, it would find no HUD to hear it.
    Events().Broadcast(events::kMoneyChanged, money);
    Events().Broadcast(events::kEnergyChanged, 0);
    return hud;
}

KQPfUIInteractableActions& ShowControls(const InteractionActions& actions) {
    Node& root = CreateNode("Controls");
    // The stick is drawn on its parent's canvas, so it needs a node with a canvas here. The aim
    // and the action buttons bring their own.
    Instantiate({"Joystick", [](Node& node) {
                     kit::AddCanvas(node, kit::order::kControls);
                     AddWalkingStick(node);
                 }});
    AddAim(root);
    KQPfUIInteractableActions& buttons = AddActionButtons(root);
    // An empty list is allowed: the first morning's scene passes one.
    buttons.SetInteractableButtons(actions, true);
    return buttons;
}

void ShowLeaveButton() {
    Pop<KQPfUIQueryExitFacility>(PoolId::KQPfUIQueryExitFacility)
        .ShowDialogBox({}, {}, {Owner::Forever(), [](auto&) {}});
}

void ShowBusyDay() {
    PlaceManyOrders();
    Archives().Status().BusinessLevel_SetCurrentLevel(28, false);
    Archives().Status().BusinessLevel_SetCurrentExp(2600, false);
    Archives().DayAndNight().SetCurrentDay(123, false);
    KQPfUIMenuPlaying& hud = ShowHud(KQTask::Task_CompleteBusinessDay, 98765.43f);
    // A float still holds the cents of a sum this large: its steps here are 1/128, so the value is
    // about 98765.4297.
    hud.ButtonCloseBranch().ShowObject(true, false);
    hud.ButtonCloseBranch().ShowBadge(true);
    hud.GameTip_SetCurrentTip(KQTipType::CloseStoreAndReview);
    hud.UIDayAndTime().StoreLevel_Refresh(true, 150);
    // Widens the orders panel from its narrow size, which has no room for the menus' names.
    hud.UIPendingCustomerOrder().ExpandUI();
    hud.UICurrentOrder()._ShowUI(false);
    // The offer gets its staff type and is enabled before it is asked to show.
    hud.UIHireStaffByRV().SetStaffType(KQStaffType::FoodTruckCrew_1);
    hud.UIHireStaffByRV().EnableRV(90);
    hud.UIHireStaffByRV().TryToShow(true);

    ShowControls({{KQInteractionType::BoxPlaceItem},
                  {KQInteractionType::BoxOpen},
                  {KQInteractionType::CommonDrop}});
    Pop<KQPfUIContainerBoxContents>(PoolId::KQPfUIContainerBoxContents)
        .SetItemContents(KQType::Ingredient_Burger_BunBottom, 24);
    Pop<KQPfUIContainerBoxItemCount>(PoolId::KQPfUIContainerBoxItemCount)
        .SetContentCount(KQType::Ingredient_HotDog_Bacon, 12);
    KQPfUIWhatToDo::Instance()->ShowWhatToDo(kit::Term("WhatToDoTapToCollectTip"));
}

void ShowFurniturePlacing() {
    ShowHud(KQTask::Task_PlaceBranchFurniture);
    // The tutorial points at a button by its action, so it names the one that was just put up.
    ShowControls({{KQInteractionType::PlaceFurniture_Place}})
        .ShowTutorialForActionMenu(KQInteractionType::PlaceFurniture_Place);
    Pop<KQPfUITipBoxContents>(PoolId::KQPfUITipBoxContents).ShowDialog(1234.56f);
}

// Runs the same steps for card and cash; the payment type decides only which panel the pool gives
// out.
void ShowCheckout(KQPaymentType type) {
    PlaceOrders({{HotDog_Classic}, {HotDog_Cheese}});
    ShowHud(KQTask::Task_CheckoutCustomer);
    ShowLeaveButton();
    auto& panel = *Pool().PopupUIPaymentMethod<KQPfUICheckoutMethodBase>(type, nullptr);
    panel.SetTotalPrice(12.35f);
    // With the price above this makes the change 20 - 12.35 = 7.65, which the bubble below spells
    // out as fixed text. The three have to be changed together.
    panel.SetSubmittedCash(20);
    panel.StartCheckoutTutorial();
    panel.StartCheckout(nullptr, nullptr, {0, 0});
    auto& bubble = Pop<KQPfUITutorialCheckoutChatDialog>(PoolId::KQPfUITutorialCheckoutChatDialog);
    bubble.SetPaymentIcon(kit::Icon(kit::emoji::kMoney));
    bubble.SetDescription(kit::Term("TextTutorialPaymentCash"));
    bubble.SetPriceText(kit::Term("TextChangeColon") + " $7.65");
    bubble.ShowDialog(&PointAt(InView({0.3f, 0.45f}, 1)));
    KQPfUIPaymentErrorMessage::Instance()->ShowErrorMessage(kit::Term("TextPaymentNotEnough"));
}

void ShowMenuPicker() {
    PlaceManyOrders();
    ShowHud(KQTask::Task_CookMenu);
    ShowLeaveButton();
    auto& picker = Pop<KQPfUIChooseMenuToCook>(PoolId::KQPfUIChooseMenuToCook);
    // The choices are set before the box is shown.
    picker.SetAllPossibleMenuTypes({HotDog_Classic, HotDog_Cheese, HotDog_PickleCheese,
                                    HotDog_BaconCheese, HotDog_DoubleSausage});
    picker.ShowDialogBox(true);
}

void ShowRecipe() {
    PlaceManyOrders();
    ShowHud(KQTask::Task_CookMenu);
    ShowLeaveButton();
    const auto units = Tables().MenuInfo.Util_GetIngredientsFor(Burger_TrippleBurger);
    auto& recipe = Pop<KQPfUICookingMenuRecipe>(PoolId::KQPfUICookingMenuRecipe);
    recipe.ShowDialogBox(true);
    recipe.SetAllIngredients(Burger_TrippleBurger, units, true);
    // Marks three ingredients as done and leaves the others open. The indices are not checked, so
    // the recipe must have at least five ingredients.
    recipe.UpdateCompleteIngredient({units[0], units[1], units[4]});

    // The truck is inactive, and so is all that lies under it, so the search has to include
    // inactive nodes. The first machine found serves both panels below.
    auto* machine = AddHiddenTruck().GetNode().GetInChildren<KQPfMachineBase>(Inactive::Include);
    Pop<KQPfUIMenuInMachine>(PoolId::KQPfUIMenuInMachine).ShowDialog(machine, nullptr);
    auto& offer = Pop<KQPfUIFillTrayByRV>(PoolId::KQPfUIFillTrayByRV);
    offer.SetIngredientTypeToFill(KQType::Ingredient_Burger_BunBottom);
    offer.ShowDialog(machine, nullptr);
}

// Places no orders itself, so that it can show the board empty; the scene with orders calls
// PlaceManyOrders first.
void ShowOrderBoard() {
    ShowHud(KQTask::Task_ServeCustomer);
    Pop<KQPfUIMenuServeTableApp>(PoolId::KQPfUIMenuServeTableApp)
        .ShowDialog(AddHiddenTruck()._menuServeTableFront, nullptr);
}

template <class Screen>
void ShowTaskIntroduction(PoolId id) {
    // The HUD has to exist first, since the screen is told where its next task widget stands.
    const Vec3 place = ShowHud(KQTask::Task_TutorialRotate).UINextTask().GetPosition();
    Pool().CreateObject<Screen>(id)->ShowScreen(place, Ignore());
}

const ContentModule kHudExhibits([](Resources& resources) {
    // Captures the resources by reference, which is fine as it is used only during this call. The
    // start functions outlive the call and run later, so they capture nothing.
    const auto add = [&](std::string_view name, std::string_view backdrop, float seconds,
                         std::function<void()> start) {
        AddAction(resources, fmt::format("Hud/{}", name), backdrop, seconds, std::move(start));
    };
    add("FirstMorning", kOutside, kSettled, [] {
        ShowHud(KQTask::Task_CheckoutCustomer);
        ShowControls({});
    });
    add("BusyDay", kInside, kSettled, ShowBusyDay);
    add("Furniture", kOutside, kSettled, ShowFurniturePlacing);
    add("Card", "Front/Windows/PayingByCard", kSettled,
        [] { ShowCheckout(KQPaymentType::CreditCard); });
    add("Cash", "Front/Windows/PayingCash", kSettled, [] { ShowCheckout(KQPaymentType::Cash); });
    add("MenuPicker", kStation, kSettled, ShowMenuPicker);
    add("Recipe", kBurgerStation, kSettled, ShowRecipe);
    add("NoOrders", kWindow, kSettled, ShowOrderBoard);
    add("Orders", kWindow, kSettled, [] {
        PlaceManyOrders();
        ShowOrderBoard();
    });
    add("Welcome", kOutside, kSettled, [] {
        ShowHud(KQTask::Task_TutorialRotate);
        Pool()
            .CreateObject<KQPfUIInitialIntroductionScreen>(PoolId::KQPfUIInitialIntroductionScreen)
            ->ShowScreen(0, Ignore());
    });
    // Given 4 seconds where the other scenes get 1.2.
    add("TaskIntroduction", kOutside, 4, [] {
        ShowTaskIntroduction<KQPfUIInitialIntroductionTaskScreen>(
            PoolId::KQPfUIInitialIntroductionTaskScreen);
    });
});

}  // namespace
