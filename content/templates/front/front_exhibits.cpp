/*
 * Registers staged pictures of the front of house: a truck's two windows, dining tables, boxes,
 * small fittings and icons. The module at the end hands each scene to AddExhibit as a build step
 * for light or ground and, apart from the icons, a prepare step that takes live objects from the
 * pool and drives them through their own game methods. Window scenes run in a fixed order:
 * OpenTruck makes the city and the truck, a Stage function puts the counter or serving table into
 * a state, and then a camera is chosen. Customers come from AddCustomer, which gives each a hidden
 * payment token that the checkout scenes reveal or pass to the till.
 */
#include "content/models/front/boxes.h"
#include "content/models/front/dining.h"
#include "content/models/front/money.h"
#include "content/models/palette.h"
#include "content/models/store/branches.h"
#include "content/templates/front/facilities.h"
#include "content/templates/front/payment_token.h"
#include "content/templates/people/figure.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/virtual_camera.h"
#include "engine/mesh/shapes.h"
#include "engine/render/add_model.h"
#include "engine/render/camera.h"
#include "engine/render/exhibit.h"
#include "engine/render/sprite_renderer.h"
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/core/objects/cash_item.h"
#include "game/kitchen/boxes/ad_container_box.h"
#include "game/kitchen/boxes/box_shelf.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/pos_device.h"
#include "game/kitchen/front/table_base.h"
#include "game/store/city/city.h"
#include "game/store/food_truck.h"
#include "game/store/points/wait_line.h"

namespace {

using namespace models;
using enum KQMenuType;

// Build step of the window scenes. It sets up only sun and environment, because the city and the
// truck come later, from OpenTruck in the prepare step.
void AddDaylight(Node& root) {
    SetUpBranchDaylight(root.AddChild("Sun").Add<Sun>(), root.Add<Environment>());
}

// Build step of the scenes under Front/Things that are staged from the pool. They make no city, so
// they need ground of their own.
void AddPavement(Node& root) {
    AddScenery(root, "Ground", shapes::Patch(shapes::Circle(60), palette::kPavement));
}

// The city has to exist before the truck is placed, because the truck's pose is read from the
// city's food truck point 0. The order window is opened here, so the scenes that follow need not
// do it.
KQPfFoodTruckBase& OpenTruck(Node& root, KQFoodTruckType type) {
    const KQPfCity& city = *Pool().CreateCity<KQPfCity>(KQCityType::City1, &root);
    KQPfFoodTruckBase& truck = *Pool().CreateFoodTruck(type, &root);
    // A world pose is set as a local one, so the two agree only while `root` stands unmoved,
    // unturned and unscaled at the origin.
    truck.GetNode().SetLocalPose(city.GetFoodTruckPoint(0)->WorldPose());
    truck.DoorOrderWindow_Open(false);
    return truck;
}

// Shows the scene from the facility's own player camera: its virtual camera is switched on and
// given a high priority, and a real camera with a brain is made to follow it. Scenes that call
// this therefore pass no Viewpoint.
void LookThrough(const KQPfStaffOccupyFacilityBase& facility) {
    facility.GetVirtualCameraForPlayer()->GetNode().SetActive(true);
    facility.GetVirtualCameraForPlayer()->SetPriority(100);
    Node& camera = CreateNode("Camera");
    camera.Add<Camera>();
    camera.Add<CameraBrain>();
}

/// Somebody stands at that point, doing what `act` tells them.
Node& AddCustomer(Node& point, int look, std::function<void(const CustomerFigure&)> act = {}) {
    return Instantiate({"Customer",
                        [&](Node& root) {
                            // `look` is an unchecked index into the customer types, so callers
                            // must keep it in range. StageCheckout passes 0 to 5, StageServing 3
                            // to 5, and StageTable an odd chair number.
                            const CustomerFigure figure =
                                AddFigure(root, DescriptorElement::GetAllCustomerTypes()[look]);
                            // Added before `act` runs and whether or not this customer pays. It
                            // starts hidden, so customers who merely wait show nothing in their
                            // hands.
                            AddPaymentToken(figure.hand);
                            if (act)
                                act(figure);
                        }},
                       &point);
}

// The value doubles as the look of the customer at the head of the line, 1 for OfferingCard up to
// 5 for Paid, so reordering these changes who is pictured.
enum class Moment { Waiting, OfferingCard, OfferingCash, PayingByCard, PayingCash, Paid };

// Lays 10 + 1 + 0.25 + 0.50 = 11.75 on the change mat, the same sum that StageCheckout tells the
// till is being given in the PayingCash moment.
void LayChange(const KQPfCounterBase& counter) {
    // Places are fractions of the mat's half range, measured from its middle.
    const std::pair<KQCashType, Vec3> change[] = {{KQCashType::Bill_10, {-1, 0, 0.9f}},
                                                  {KQCashType::Bill_1, {0.4f, 0, -0.2f}},
                                                  {KQCashType::Cent_25, {-0.9f, 0, -1}},
                                                  {KQCashType::Cent_50, {1, 0, 1}}};
    Node& mat = *counter.GetCashChangePointTo();
    for (const auto& [type, place] : change) {
        auto& item = *Pool().PopupObject<KQPfCashItem>(PoolId::KQPfCashItem, &mat);
        item.SetCashType(type);
        // The x half range scales both axes, so a z of 0.9 means 0.9 of the x range, whatever the
        // mat's depth. TransformPoint then turns the place on the mat into a world position.
        item.DoMoveCash(mat.TransformPoint(place * counter.GetCashChangeHalfRange().x), 0);
    }
}

// Goes as far as the moment requires and returns early. Waiting sets just the tip; the offering
// moments add three customers and show the token; the paying moments hand that token to the till;
// and only cash goes on to the change.
void StageCheckout(KQPfCounterBase& counter, Moment moment) {
    counter.TipBox_SetCurrentTip(18);
    if (moment == Moment::Waiting)
        return;
    const bool isOffering = moment == Moment::OfferingCard || moment == Moment::OfferingCash;
    // Paid is neither of the card moments, so it is staged as a cash payment.
    const bool byCard = moment == Moment::OfferingCard || moment == Moment::PayingByCard;
    const KQPaymentType type = byCard ? KQPaymentType::CreditCard : KQPaymentType::Cash;
    // Fills the second and third places in line. The remainder keeps looks within 0 to 5 and all
    // three customers different: for Paid, the front customer has look 5 and these two have 0 and
    // 1.
    for (int i = 1; i < 3; ++i)
        AddCustomer(*counter.WaitLine()->GetWaitPointAt(i), (int(moment) + i) % 6);
    Node& customer = AddCustomer(*counter.WaitLine()->GetWaitPointAt(0), int(moment),
                                 [isOffering](const CustomerFigure& figure) {
                                     if (isOffering)
                                         figure.anim.AnimPassOver();
                                 });
    // The token is still hidden at this point, so the search has to include inactive nodes to find
    // it.
    auto& token = *customer.GetInChildren<KQPfPaymentMethod>(Inactive::Include);
    if (isOffering) {
        token.SetPaymentMethod(type);
        token.ShowPaymentMethod();
        token.ShowOutline(true, true);
        return;
    }
    KQPfPosDeviceBase& till = *counter.PosDevice();
    // A price of 7.25 against 20 received leaves 12.75 to give back, which the cash figures below
    // rely on.
    till.SetPaymentMethod(type, 7.25f, 20, &token.GetNode());
    // A card payment has no change to lay out, so it ends with the guide on the total.
    if (byCard)
        return till.ShowMoneyGuide_Total(true);
    LayChange(counter);
    // Paid gives the exact 20 - 7.25 = 12.75. PayingCash is still 1.00 short at 11.75, so the
    // guide to the change stays on.
    till.SetPaymentCashGiving(moment == Moment::Paid ? 12.75f : 11.75f);
    till.ShowMoneyGuide_Change(moment != Moment::Paid);
    if (moment == Moment::Paid)
        till.NotifyPaymentCorrect(false);
}

// Puts four orders on the table, numbered from 1, and three customers in its line.
void StageServing(KQPfMenuServeTable& table) {
    const std::vector<KQMenuType> orders[] = {{Burger_Cheese, BurgerSide_FrenchFries},
                                              {},
                                              {Taco_Supreme, TacoSide_Nachos, DrinkCola},
                                              {HotDog_Classic, HotDogSide_CornDog}};
    uint64_t orderID = 0;
    for (const auto& menus : orders) {
        // The empty entry stands for the order to go, which borrows the first order's menus. Order
        // 2 is thus a cheeseburger and fries to go, and orders 1, 3 and 4 are eaten here.
        table.Tray_TryToPutMenuOnTray(
            KQWorkedBy::None, ++orderID,
            menus.empty() ? KQCustomerOrderType::ToGo : KQCustomerOrderType::ForHere,
            KQInteractableType::MenuListToDictionary(menus.empty() ? orders[0] : menus));
    }
    for (int i = 0; i < 3; ++i)
        AddCustomer(*table.WaitLine()->GetWaitPointAt(i), 3 + i);
}

void AddWindowExhibits(Resources& resources) {
    // Leaving `view` empty means that the stage function brings its own camera, through
    // LookThrough or by making one.
    const auto add = [&](std::string_view name, std::function<void(Node&)> stage,
                         std::optional<Viewpoint> view = {}) {
        AddExhibit(resources, fmt::format("Front/Windows/{}", name),
                   {.build = AddDaylight,
                    .prepare = std::move(stage),
                    .view = view,
                    .seconds = 0.95f,
                    .needsGame = true});
    };
    const std::tuple<std::string_view, Moment, KQFoodTruckType> checkouts[] = {
        {"Waiting", Moment::Waiting, KQFoodTruckType::FoodTruck_Taco1},
        {"OfferingCard", Moment::OfferingCard, KQFoodTruckType::FoodTruck_HotDog1},
        {"OfferingCash", Moment::OfferingCash, KQFoodTruckType::FoodTruck_HotDog1},
        {"PayingByCard", Moment::PayingByCard, KQFoodTruckType::FoodTruck_HotDog1},
        {"PayingCash", Moment::PayingCash, KQFoodTruckType::FoodTruck_HotDog1},
        {"Paid", Moment::Paid, KQFoodTruckType::FoodTruck_Burger1}};
    for (const auto& [name, moment, type] : checkouts) {
        // `moment` and `type` are captured by value, because the table they come from is local and
        // the exhibit keeps the function.
        add(name, [moment, type](Node& root) {
            KQPfCounterBase& counter = *OpenTruck(root, type)._counterFront;
            StageCheckout(counter, moment);
            LookThrough(counter);
        });
    }
    add("Serving", [](Node& root) {
        KQPfMenuServeTable& table =
            *OpenTruck(root, KQFoodTruckType::FoodTruck_HotDog1)._menuServeTableFront;
        StageServing(table);
        LookThrough(table);
    });
    // The counter is staged as Waiting, which adds no customers, so the people in these pictures
    // are those at the serving table. No LookThrough is needed, since both exhibits give a
    // Viewpoint.
    const auto stageBoth = [](Node& root) {
        KQPfFoodTruckBase& truck = OpenTruck(root, KQFoodTruckType::FoodTruck_HotDog1);
        StageCheckout(*truck._counterFront, Moment::Waiting);
        StageServing(*truck._menuServeTableFront);
    };
    // The menu board of each kind, seen by a customer who waits beside it.
    for (const KQFoodTruckType type :
         {KQFoodTruckType::FoodTruck_HotDog1, KQFoodTruckType::FoodTruck_Taco1,
          KQFoodTruckType::FoodTruck_Burger1}) {
        add(fmt::format("MenuBoard{}", EnumName(FoodTruckKindOf(type))), [type](Node& root) {
            const Node& truck = OpenTruck(root, type).GetNode();
            Node& camera = CreateNode("Camera");
            camera.Add<Camera>();
            // Both points are in the truck's own space, so the picture stays right wherever the
            // city puts the truck. The camera looks 1.5 across, 0.6 back and 0.2 up from where it
            // stands.
            camera.SetPosition(truck.TransformPoint({3.2f, 1.55f, -1.2f}));
            camera.LookAt(truck.TransformPoint({1.7f, 1.75f, -1.8f}));
        });
    }
    // Unlike the menu board cameras, these two views are fixed numbers. They have to be aimed
    // again if truck point 0 of the city moves.
    add("FromAisle", stageBoth, Viewpoint{{-1.4f, 1.55f, 8.3f}, {0.9f, 1, 6.7f}});
    add("FromOutside", stageBoth, Viewpoint{{2.6f, 1.55f, 3.6f}, {0.9f, 1.3f, 6.7f}});
}

// Even chairs get leftovers, and odd chairs get a customer with a full tray. Chairs 0 and 1 share
// the first meal, 2 and 3 the second, so `meals` covers a table of at most four chairs.
void StageTable(Node& root, KQType type) {
    auto& table = *Pool().PopupInteractableItem<KQPfTableBase>(type, &root);
    const std::vector<KQMenuType> meals[] = {{HotDog_Cheese, HotDogSide_CheeseFries},
                                             {Burger_Bacon, BurgerSide_ChickenNugget}};
    for (int chair = 0; chair < table.GetChairCount(); ++chair) {
        const std::vector<KQMenuType>& meal = meals[chair / 2];
        if (chair % 2 == 0) {
            // Chair 0 leaves both parts of its meal, a hot dog and cheese fries. Chair 2 leaves
            // its burger and a cola instead of the side, so that the cup among the scraps is seen
            // too.
            table.CreateTrashTrayAt(
                chair, {.Trashes = {meal[0], chair ? DrinkCola : meal[1]}, .CashTip = 2});
            continue;
        }
        // The tray is filled first, then put at the chair, and only then prepared for eating.
        auto* tray = Pool().PopupObject<KQPfMenuServeTableTray>(PoolId::KQPfMenuServeTableTray);
        tray->SetOrderTypeOnTray(KQCustomerOrderType::ForHere);
        tray->AddForHereMenus(KQInteractableType::MenuListToDictionary(meal), true);
        table.PushTrayOn(tray, chair);
        tray->PrepareForCustomerToEatOnTable();
        AddCustomer(table.GetCustomerSittingPoint(chair), chair,
                    [](const CustomerFigure& figure) { figure.anim.AnimIdleSitDown(); });
    }
}

KQPfContainerBox& AddFullBox(Node& parent, KQType type) {
    auto& box = *Pool().PopupInteractableItem<KQPfContainerBox>(type, &parent);
    // The box itself decides when it is full, so no capacity is written here. The loop ends only
    // if each push that CanPushItem allows really takes up room.
    while (box.ContainerBoxSpace()->CanPushItem(IngredientInBox(type))) {
        box.ContainerBoxSpace()->TryToPushInventoryItem(
            Pool().PopupInteractableItem<KQPfInteractableObjectBase>(IngredientInBox(type),
                                                                     &parent),
            false);
    }
    return box;
}

void StageBoxes(Node& root, bool open) {
    int count = 0;
    for (const KQType type : KQInteractableType::GetAllContainerBoxTypes()) {
        // Of the boxes without an ingredient, those that come after ContainerBox_BoxFurnitureSmall
        // in KQType are left out. The choice rests on the order of that enum.
        if (IngredientInBox(type) == KQType::None && type > KQType::ContainerBox_BoxFurnitureSmall)
            continue;
        KQPfContainerBox& box = AddFullBox(root, type);
        const float column = float(count % 7);
        // `count` moves on here, after the column was read from it; swapping the two lines would
        // shift the columns. Skipped types do not count, so they leave no gaps.
        const float row = std::floor(float(count++) / 7);
        // Open boxes lie in rows on the ground, to be looked into from above, while shut ones are
        // stacked into a wall. The tenth box has column 2 and row 1: open it goes to (1.64, 0,
        // 0.82), shut to x 1.1, one carton up.
        box.SetPosition(open ? Vec3{column * 0.82f, 0, row * 0.82f}
                             : Vec3{column * 0.55f, row * kCartonSize.y, 0});
        if (open)
            box.OpenBox(false);
    }
}

void StageOddments(Node& root) {
    auto& shelf =
        *Pool().PopupObject<KQPfBoxStorageContainer>(PoolId::KQPfBoxStorageContainer, &root);
    shelf.GetStorageOf(2)->AddBox(AddFullBox(root, KQType::ContainerBox_Taco_Salsa), false);
    shelf.GetStorageOf(5)->AddBox(AddFullBox(root, KQType::ContainerBox_BoxFurnitureSmall), false);
    auto& gift = *Pool().PopupObject<KQPfADContainerBox>(PoolId::KQPfADContainerBoxItem, &root);
    gift.SetPosition({1.2f, 0, 0});
    gift.ShowBox(KQType::Ingredient_HotDog_Bun, 8);
    gift.SetRemainedTime(30);
    Pool().PopupObject<KQPfCounterBase>(PoolId::KQPfKiosk, &root)->SetPosition({-1.2f, 0, 0});
    // The trash cans and the price sign are built by template functions and not taken from the
    // pool, so they get a node of their own. GetInChildren yields a single can, so one is opened
    // and the other stays shut.
    Instantiate({"Fittings",
                 [](Node& node) {
                     AddTrashCan(node, {{2.1f, 0, 0}, Yaw(180)});
                     AddTrashCan(node, {{-2.1f, 0, 0}, Yaw(180)});
                     AddMenuTag(node, Taco_Cheese, {{-0.3f, 1.2f, -0.1f}});
                 }},
                &root)
        .GetInChildren<KQPfTrashCan>()
        ->OpenTrashCan(false, 0);
}

void StageIcons(Node& root) {
    std::vector<std::string> paths{"Icons/TipBox"};
    for (const KQCashType type : kCashTypes)
        paths.push_back(fmt::format("Icons/Cash/{}", EnumName(type)));
    for (const KQType type : kTableTypes)
        paths.push_back(fmt::format("Icons/Items/{}", EnumName(type)));
    for (const KQType type : KQInteractableType::GetAllInventoryTypeDecoration())
        paths.push_back(fmt::format("Icons/Items/{}", EnumName(type)));
    for (int i = 0; i < CountOf(paths); ++i) {
        // Seven icons to a row, with rows going down. The whole-number division comes before the
        // scaling, so icon 7 starts the second row at (0, -1.1). Every name gathered above needs a
        // sprite under its path, since the loaded pointer is dereferenced at once.
        root.AddChild("Icon", {Vec3{i % 7, -(i / 7), 0} * 1.1f}).Add<SpriteRenderer>().sprite =
            *GetResources().Load<SpritePtr>(paths[i]);
    }
}

const ContentModule kFrontExhibits([](Resources& resources) {
    AddWindowExhibits(resources);
    const auto add = [&](std::string_view name, std::function<void(Node&)> stage,
                         const Viewpoint& view) {
        AddExhibit(resources, fmt::format("Front/Things/{}", name),
                   {.build = AddPavement,
                    .prepare = std::move(stage),
                    .view = view,
                    .seconds = 1.2f,
                    .needsGame = true});
    };
    for (const KQType type : kTableTypes)
        add(EnumName(type), [type](Node& root) { StageTable(root, type); },
            {{1.8f, 1.55f, -1.1f}, {0, 0.95f, 0}});
    add("BoxesShut", [](Node& root) { StageBoxes(root, false); },
        {{1.65f, 1.1f, -3.4f}, {1.65f, 0.64f, 0}, 40});
    add("BoxesOpen", [](Node& root) { StageBoxes(root, true); },
        {{2.46f, 4, -2}, {2.46f, 0.2f, 1.1f}, 44});
    add("BoxInHand",
        [](Node& root) {
            KQPfContainerBox& box = AddFullBox(root, KQType::ContainerBox_HotDog_Sausage);
            // The viewpoint below stands at this same eye height and looks straight along +z, so
            // the box's offset from the camera can be added without turning it. Change one and the
            // other must follow.
            box.SetPosition(Vec3{0, 1.55f, 0} + box.LocalOffsetPosInFrontOfCamera());
            box.SetEuler(box.LocalOffsetRotateInFrontOfCamera());
            box.OpenBox(false);
        },
        {{0, 1.55f, 0}, {0, 1.55f, 1}});
    add("Oddments", StageOddments, {{0.3f, 1.55f, -3.2f}, {0, 0.8f, 0}, 52});
    // Icons are loaded as resources and need nothing from the pool, so this scene is all build
    // step and does not ask for the game.
    AddExhibit(resources, "Front/Things/Icons", {.build = StageIcons, .yaw = 180, .pitch = 0});
});

}  // namespace
