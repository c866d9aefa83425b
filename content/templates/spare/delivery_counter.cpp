// A counter for couriers: bags wait on its shelf, and a screen above lists the orders.
#include "content/models/palette.h"
#include "content/screens/kit/kit.h"
#include "content/templates/kitchen/interactables.h"
#include "engine/mesh/shapes.h"
#include "engine/render/add_model.h"
#include "engine/render/exhibit.h"
#include "game/archive/elements/order_info.h"
#include "game/catalog/menu_type_list.h"
#include "game/kitchen/front/counter_delivery.h"
#include "game/people/customer.h"
#include "game/store/delivery.h"
#include "game/store/points/wait_line.h"

using namespace palette;
using namespace shapes;

namespace {

// Width, height and depth. The front, where the lettering is and the customers stand, is at -z.
constexpr Vec3 kDeskSize{1.8f, 0.9f, 0.6f};
/// The shelf stands on the desk's back half, and holds one bag in each cubby.
constexpr int kCubbies = 3;
constexpr float kCubbyWidth = 0.5f;
constexpr float kShelfDepth = 0.34f;
// With its depth of 0.34 the shelf runs from -0.05 to 0.29, just inside the desk's back edge at
// 0.3. The strip in front of it stays free for the tray and further bags.
constexpr float kShelfZ = 0.12f;
constexpr float kCubbyHeight = 0.36f;
constexpr Vec3 kScreenCenter{0, 1.82f, 0.1f};
constexpr Vec2 kScreenSize{1.2f, 0.5f};
// The same 12 to 5 proportion as kScreenSize, at 1000 units to the metre. The canvas is given just
// the width in metres, so a change to one of the two sizes needs the same change to the other.
constexpr Vec2 kScreenUnits{1200, 500};
constexpr int kScreenLines = 3;

// Centres the cubbies on the desk: indices 0, 1 and 2 give -0.5, 0 and 0.5.
float CubbyX(int index) { return (float(index) - float(kCubbies - 1) / 2) * kCubbyWidth; }

Model BuildDesk() {
    // The body stops 0.05 short to make room for the worktop, whose upper face then lies exactly
    // at kDeskSize.y. The shelf, the tray and the change are placed by that height.
    Shape desk = Block({kDeskSize.x, kDeskSize.y - 0.05f, kDeskSize.z}, kTeal, 0.02f)
                     .Graded(kTeal.Shaded(0.8f), kTeal);
    desk += Block({kDeskSize.x + 0.06f, 0.05f, kDeskSize.z + 0.06f}, kLightWood, 0.015f)
                .At(0, kDeskSize.y - 0.05f, 0);
    desk += Block({kDeskSize.x - 0.2f, 0.08f, 0.02f}, kMustard).At(0, 0.62f, -kDeskSize.z / 2);
    // The strip behind reaches 0.01 out from the desk's front, so the letters are set at 0.012 to
    // stay clear of it.
    desk += Lettering("DELIVERY", 0.1f, kNavy).At(0, 0.635f, -kDeskSize.z / 2 - 0.012f);

    // The shelf's frame: a floor, a roof, a back and a wall between each two cubbies.
    const float width = kCubbyWidth * kCubbies;
    // The worktop carries the shelf, so the height of the frame's parts is counted from here.
    const float floor = kDeskSize.y;
    desk += Block({width + 0.04f, 0.03f, kShelfDepth}, kWhite, 0.008f)
                .At(0, floor + kCubbyHeight, kShelfZ);
    desk += Block({width + 0.04f, kCubbyHeight, 0.02f}, kCream).At(0, floor, kShelfZ + 0.16f);
    // There is one wall more than there are cubbies, hence the <=. Each stands half a cubby to the
    // left of its index, at -0.75, -0.25, 0.25 and 0.75, and the last index is used just for the
    // closing wall.
    for (int wall = 0; wall <= kCubbies; ++wall)
        desk += Block({0.03f, kCubbyHeight, kShelfDepth}, kWhite, 0.008f)
                    .At(CubbyX(wall) - kCubbyWidth / 2, floor, kShelfZ);

    // The screen's post and its casing.
    desk += Cylinder(0.03f, kScreenCenter.y - floor - kCubbyHeight, kDarkSteel)
                .At(0, floor + kCubbyHeight, kShelfZ + 0.1f);
    // Pushed back by 0.04 with half a thickness of 0.03, so that the casing's front stays 0.01
    // behind the canvas and does not cover it.
    desk += shapes::Box({kScreenSize.x + 0.08f, kScreenSize.y + 0.08f, 0.06f}, kCharcoal, 0.02f)
                .At(kScreenCenter + Vec3{0, 0, 0.04f});
    return Model(desk.Shaded());
}

void AddOrderScreen(KQPfPosDeviceDelivery& device, Node& parent) {
    using namespace kit;
    Node& face = AddWorldCanvas(parent, kScreenUnits, kScreenSize.x, {.position = kScreenCenter});
    AddBox(face, at::Fill(), Color::Hex(0x14213b), 12);
    auto& screen = face.Add<KQPfDeliveryOrderScreen>();
    // The device and the TV both refer to this one screen, so orders set through the device appear
    // on the face built here.
    device._orderScreen = screen;
    auto& tv = parent.Add<KQPfDeliveryOrderTV>();
    tv._orderScreen = screen;

    Image& band = AddBox(face, at::Top({kScreenUnits.x, 110}), tone::kOrange.face, 12);
    AddLabel(band, at::Fill(24, 0), style::kHeading.Sized(70).Tinted(color::kWhite),
             Term("TextDeliveryOrders"));

    Node& list = AddGroup(face, "Orders", at::Fill({.left = 36, .right = 36, .top = 130}));
    screen._rootTotalOrderList = list;
    for (int i = 0; i < kScreenLines; ++i) {
        // Lines of 110 units at a step of 115 end 340 below the list's top. The list starts at
        // 130, so the third line ends at 470 of the 500 units, and a fourth would not fit. The 72
        // taken off the width are the list's two side margins.
        Node& line = AddGroup(list, "Line", at::Top({kScreenUnits.x - 72, 110}, {0, 115.0f * i}));
        auto& item = *screen._itemOrder.emplace_back(line.Add<KQPfDeliveryOrderScreenItemOrder>());
        item._textOrder =
            AddLabel(line, at::Fill(), style::kText.Sized(60).Tinted(color::kWhite).Left());
    }
    // Kept outside the list, so that the message can be shown or hidden apart from the order
    // lines.
    screen._rootNoOrders =
        AddLabel(face, at::Fill({.top = 110}), style::kText.Sized(60).Tinted(Color::Hex(0xb9cdf0)),
                 Term("MessageNoOrderInDeliveryDesk"))
            .GetNode();
}

void AddShelf(KQPfCounterDelivery& counter, Node& root) {
    // Its origin is on the worktop at the shelf's depth, and the points below are relative to
    // that. The overflow point at z -0.34 thus comes to -0.22 on the desk, in front of the shelf.
    auto& shelf = root.AddChild("Shelf", {{0, kDeskSize.y, kShelfZ}}).Add<KQPfDeliveryWaitLine>();
    for (int i = 0; i < kCubbies; ++i)
        shelf._waitPoints.emplace_back(shelf.GetNode().AddChild("Cubby", {{CubbyX(i), 0, 0}}));
    // Further bags wait on the desk in front of the shelf.
    shelf._overflowPoint =
        shelf.GetNode().AddChild("Overflow", {{0.72f, 0, -0.34f}, Euler(0, -15, 0)});
    counter._deliveryWaitLine = shelf;
}

void BuildDeliveryCounter(Node& root) {
    AddModel(root, "Model", Shared<BuildDesk>());
    // The box covers the desk alone, from the ground to 0.9. The shelf and the screen rise above
    // it.
    auto& counter = AddInteractable<KQPfCounterDelivery>(
        root, {.type = KQType::NotUsed,
               .box = Bounds::FromCenter({0, kDeskSize.y / 2, 0}, kDeskSize),
               .solid = true});
    auto& line = root.Add<KQCustomerWaitLine>();
    // A single point, so the line has one place, half a metre before the desk's front.
    line._waitPoints = {root.AddChild("Queue", {{0, 0, -0.8f}})};
    counter._posTray = root.AddChild("Tray", {{-0.5f, kDeskSize.y, -0.15f}});
    // Starts 0.1 below the worktop, inside the desk, so that the change comes up and forward to
    // the point where it is handed over.
    counter._pointCashChangeFrom = root.AddChild("Drawer", {{0.4f, kDeskSize.y - 0.1f, 0}});
    counter._pointCashChangeTo = root.AddChild("Change", {{0.4f, kDeskSize.y, -0.2f}});
    counter._deliveryManWorkingPoint = root.AddChild("Courier", {{-0.3f, 0, -0.8f}});
    counter._dummyCustomer = root.AddChild("Caller").Add<KQPfNPCCustomerDummy>();

    auto& device = root.Add<KQPfPosDeviceDelivery>();
    counter._posDevice = device;
    // Comes after the device is added, because it fills in the device's screen.
    AddOrderScreen(device, root);
    AddShelf(counter, root);
}

/// Two orders on the screen, and four bags: three in the cubbies and one beside them.
void ShowBusyCounter(Node& root) {
    // Both components are dereferenced unchecked, so this must run on a root that
    // BuildDeliveryCounter has finished, as the exhibit's build step provides.
    auto& counter = *root.Get<KQPfCounterDelivery>();
    for (uint32_t id : {7u, 8u, 9u, 10u})
        counter.DeliveryWaitLine_CreateNewItem({.OrderID = id});
    using enum KQMenuType;
    root.Get<KQPfPosDeviceDelivery>()->OrderScreen_SetTotalOrderList(
        {{.OrderID = 11, .OrderedMenu = {HotDog_Classic, HotDog_Cheese}},
         {.OrderID = 12, .OrderedMenu = {Taco_Supreme}}});
}

const ContentModule kDeliveryCounter([](Resources& resources) {
    resources.AddTemplate("Spare/DeliveryCounter", BuildDeliveryCounter);
    AddExhibit(resources, "Spare/DeliveryCounter",
               {.build = BuildDeliveryCounter,
                .prepare = ShowBusyCounter,
                .yaw = 200,
                .pitch = 12,
                .needsGame = true});
});

}  // namespace
