// Plays a store day in a real window, with the mouse as the one finger and the keys as the
// joystick, all sent through the X server by xdotool: the player walks and looks at once, places a
// table from its box, is refused a wrong amount and then takes a card and a cash payment and serves
// the orders, carries ingredients to a station and back, takes from a box, drops it, picks it up
// again and throws it away, clears the table when a guest has eaten there and takes the tip, and
// moves the table. Then the window is closed by its cross and the game started
// again on the same saves, in a new process: the table stands where it was moved. Needs an X
// display and xdotool.
//
//   window_robot CLOSE_WINDOW [SHOTS]
//
// CLOSE_WINDOW is the program that asks a window to close; SHOTS, a folder for pictures.

#include "engine/platform/sdl_platform.h"
#include "engine/render/camera.h"
#include "engine/render/screenshot.h"
#include "game/archive/archive_manager.h"
#include "game/archive/global/tutorial.h"
#include "game/catalog/menu_type_list.h"
#include "game/core/define.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/table_base.h"
#include "game/kitchen/front/tray_trash.h"
#include "game/kitchen/machines/machine.h"
#include "game/people/customer.h"
#include "game/player/character_player.h"
#include "game/store/food_truck.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"
#include "tools/robot/jobs.h"
#include "tools/robot/prepared_saves.h"

#include <cstdio>
#include <cstdlib>

namespace {

using enum KQInteractionType;

constexpr int kMouse = 0;
constexpr KQType kBun = KQType::Ingredient_HotDog_Bun;
constexpr KQType kSausage = KQType::Ingredient_HotDog_Sausage;
/// Where deliveries land beside the first truck, and the first of the floors for tables.
constexpr Vec3 kBunBox{-8, 0.1f, 7.5f};
constexpr Vec3 kTableBox{-8, 0.1f, 6.4f};
constexpr Vec3 kTablePlace{-3.5f, 0, -8};
constexpr Vec3 kTableMovedTo{-7, 0, -8.5f};
/// Open ground, away from the truck and the tables.
constexpr Vec3 kDropPlace{-10, 0, 2};
constexpr float kDiagonal = 0.7071f;
const std::pair<std::string_view, Vec2> kKeyPushes[] = {{"w", {0, 1}},
                                                        {"s", {0, -1}},
                                                        {"a", {-1, 0}},
                                                        {"d", {1, 0}},
                                                        {"wa", {-kDiagonal, kDiagonal}},
                                                        {"wd", {kDiagonal, kDiagonal}},
                                                        {"sa", {-kDiagonal, -kDiagonal}},
                                                        {"sd", {kDiagonal, -kDiagonal}}};

std::string Run(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        pclose(pipe);
    }
    return output;
}

/// The mouse is the first finger; any other is the joystick, which the keys W, A, S and D push.
class XdotoolFingers : public Fingers {
public:
    XdotoolFingers(Platform& window, std::string id) : _window(window), _id(std::move(id)) {}

    void Press(int finger, Vec2 at) override {
        finger == kMouse ? _Mouse(at, " mousedown 1") : _Push(at);
    }
    void Move(int finger, Vec2 to) override { finger == kMouse ? _Mouse(to, "") : _Push(to); }
    void Release(int finger, Vec2 at) override {
        if (finger == kMouse)
            return _Mouse(at, " mouseup 1");
        _owed = {0, 0};
        _Keys({});
    }

    void Back() override { _Send("key Escape"); }

private:
    void _Mouse(Vec2 at, std::string_view button) const {
        const int height = _window.ScreenSize().y;
        _Send(fmt::format("mousemove --window {} {} {}{}", _id, RoundToInt(at.x),
                          height - RoundToInt(at.y), button));
    }

    /// Keys push the stick all the way, in one of eight directions. From frame to frame, the one
    /// that is held is the nearest to the push and to what earlier frames owe it, so that the
    /// pushes add up to the robot's own over a few frames.
    void _Push(Vec2 at) {
        const std::optional<StickArea> stick = _window.stick;
        if (!stick)
            return _Keys({});
        const Vec2 wanted = _owed + (at - stick->center) / stick->radius;
        std::string_view best;
        Vec2 bestPush{0};
        for (const auto& [keys, push] : kKeyPushes)
            if (Length(wanted - push) < Length(wanted - bestPush)) {
                best = keys;
                bestPush = push;
            }
        _owed = wanted - bestPush;
        _Keys(std::string(best));
    }

    /// Holds exactly these keys.
    void _Keys(const std::string& keys) {
        std::string command;
        for (const char key : _held)
            if (keys.find(key) == std::string::npos)
                command += fmt::format(" keyup {}", key);
        for (const char key : keys)
            if (_held.find(key) == std::string::npos)
                command += fmt::format(" keydown {}", key);
        _held = keys;
        if (!command.empty())
            _Send(command.substr(1));
    }

    static void _Send(const std::string& command) {
        if (std::system(("xdotool " + command).c_str()) != 0)
            FailPlay("xdotool refused: {}", command);
    }

    Platform& _window;
    std::string _id;
    std::string _held;
    Vec2 _owed{0, 0};
};

ArchiveBranchWrapper& Branch() { return *Archives().CurrentBranchData(); }

/// A player who has learnt the ropes, with two hot dogs ready, a box of buns and a table delivered.
void PrepareTheSave(uint64_t& buns, uint64_t& table) {
    prepared::LearnEverything();
    for (const int shelf : {0, 1})
        Archives()
            .FoodTruckDataOf(KQFoodTruckType::FoodTruck_HotDog1)
            ->StockMachine()
            .CompletedMenu_Push(KQType::HotDogMachine_HotDogMachine_1, shelf,
                                KQMenuType::HotDog_Classic, true);
    buns = prepared::SaveBox(kBun, kBunBox);
    table = prepared::SaveBox(KQInteractableType::GetAllInventoryTables().front(), kTableBox);
}

bool Near(Vec3 point, Vec3 wanted, float tolerance) { return Distance(point, wanted) <= tolerance; }

void Expect(bool held, std::string_view what) {
    if (!held)
        FailPlay("{}", what);
    fmt::print("{}\n", what);
}

/// The keys walk while the mouse drags the view.
void WalkAndLook(Robot& robot) {
    const Node& view = Camera::Main()->GetNode();
    const Vec3 start = robot.Player().Position();
    const Vec3 heading = view.Forward();
    robot.Stick({0, 1}, 1, {300, 0});
    robot.Wait(0.5f);
    const float walked = glm::dot(robot.Player().Position() - start, heading);
    const float turned = SignedAngle(Flat(heading), Flat(view.Forward()), axis::kUp);
    Expect(walked > 1 && std::abs(turned) > 20,
           fmt::format("walked {:.1f} m and turned {:.0f} degrees at once", walked, turned));
}

/// A drag begun on the open ground beside the stick's ring turns the view, and walks nowhere.
void LookFromBesideTheStick(Robot& robot) {
    const std::optional<StickArea> stick = robot.Device().stick;
    if (!stick)
        FailPlay("the stick is not on the screen");
    const Node& view = Camera::Main()->GetNode();
    const Vec3 start = robot.Player().Position();
    const Vec3 heading = view.Forward();
    const Vec2 from = stick->center + Vec2{1.3f * stick->radius, 0};
    robot.Drag(from, from + Vec2{200, 0}, 0.3f);
    robot.Wait(0.5f);
    const float moved = Distance(Flat(start), Flat(robot.Player().Position()));
    const float turned = SignedAngle(Flat(heading), Flat(view.Forward()), axis::kUp);
    Expect(moved < 0.2f && std::abs(turned) > 20,
           fmt::format("turned {:.0f} degrees and walked {:.1f} m by a drag beside the stick",
                       turned, moved));
}

/// Hands the next customer to come to the counter this way of paying: a player who has
/// practised it less is paid so. Once the customer has chosen, the lessons count as learnt again,
/// so that no lesson's pointing hand keeps the wrong keys from being pressed.
void PayNextBy(Robot& robot, KQPaymentType type) {
    if (jobs::Truck()._counterFront->PendingPaymentType() != KQPaymentType::None)
        FailPlay("a customer has chosen how to pay already");
    ArchiveTutorial& lessons = Archives().Tutorial();
    const bool cash = type == KQPaymentType::Cash;
    const auto set = [&](TutorialID id, int count) {
        lessons.AddTutorialShowCountForTutorialID(
            id, count - lessons.GetTutorialShowCountForTutorialID(id), true);
    };
    set(TutorialID::Checkout_Cash, Define::TutorialCountForCheckout_Cash - (cash ? 1 : 0));
    set(TutorialID::Checkout_Card, Define::TutorialCountForCheckout_Card - (cash ? 0 : 1));
    auto chosen = std::make_shared<bool>(false);
    robot.GetEngine().On(Phase::Tweens).Add(Owner::Forever(), [set, chosen] {
        if (*chosen || jobs::Truck()._counterFront->PendingPaymentType() == KQPaymentType::None)
            return;
        *chosen = true;
        set(TutorialID::Checkout_Cash, 100);
        set(TutorialID::Checkout_Card, 100);
    });
}

/// Takes the next customer's payment, after a wrong amount that is refused, and serves the order.
KQPaymentType ServeTheNextGuest(Robot& robot) {
    KQPfFoodTruckBase& truck = jobs::Truck();
    const float money = Archives().Items().Money();
    const Bill bill = jobs::OpenPayment(robot, *truck._counterFront);
    const Lease<KQPfNPCCustomer> customer = truck._counterFront->PendingCustomer();
    const float due = jobs::AmountDue(bill);
    // A card charged a cent too much; short change or, where none is due, far too much.
    const float wrong = bill.type != KQPaymentType::Cash ? due + 0.01f
                        : due >= 0.01f                   ? due - 0.01f
                                                         : due + 50;
    jobs::EnterAmount(robot, wrong);
    robot.Wait(0.5f);
    Expect(Archives().Items().Money() == money && customer && !customer->DidPaymentComplete(),
           fmt::format("was refused {:.2f} by {}, and no money moved", wrong, EnumName(bill.type)));
    jobs::EnterAmount(robot, due);
    robot.WaitUntil("the payment to be accepted",
                    [&] { return customer && customer->DidPaymentComplete(); });
    Expect(Archives().Items().Money() > money,
           fmt::format("took ${:.2f} by {}", bill.total, EnumName(bill.type)));

    jobs::Serve(robot, *truck._menuServeTableFront);
    fmt::print("served the order\n");
    jobs::Leave(robot);
    return bill.type;
}

/// One customer pays as chance has it, and the next the other way.
void ServeTwoGuests(Robot& robot) {
    const KQPaymentType first = ServeTheNextGuest(robot);
    const KQPaymentType other =
        first == KQPaymentType::Cash ? KQPaymentType::CreditCard : KQPaymentType::Cash;
    PayNextBy(robot, other);
    Expect(ServeTheNextGuest(robot) == other, "was paid the other way by the next guest");
}

/// Walks out into the open and lets the box fall in front of the player.
void DropTheBox(Robot& robot, uint64_t id) {
    robot.WalkTo(kDropPlace);
    const Vec3 from = robot.Player().Position();
    robot.Press(CommonDrop);
    robot.WaitUntil("the box to leave the hands",
                    [&] { return !robot.Player().GetHoldingContainerBox(); });
    robot.Wait(3);
    robot.Shot("dropped_box");
    const KQPfContainerBox* box = GameManager().Stock().FindContainerBoxFor(id);
    if (!box)
        FailPlay("the dropped box is gone");
    const Vec3 at = box->Position();
    Expect(at.y < 0.5f && Distance(Flat(at), Flat(from)) < 4,
           fmt::format("dropped the box on the ground, {:.1f} m away", Distance(at, from)));
}

void PlayTheDay(Robot& robot, uint64_t buns, uint64_t table) {
    KQGameManagerStock& stock = GameManager().Stock();
    KQPfFoodTruckBase& truck = jobs::Truck();
    WalkAndLook(robot);
    LookFromBesideTheStick(robot);

    jobs::PickUp(robot, *stock.FindContainerBoxFor(table));
    robot.Press(BoxOpen);
    jobs::PlaceFurniture(robot, kTablePlace, 1);
    Expect(stock.Table_GetAll().size() == 1, "placed the table");
    jobs::ThrowAwayBox(robot);

    // With chairs free, the guests eat here, while the player works on.
    ServeTwoGuests(robot);

    KQPfMachineBase& station = *truck.Machine_GetAll(true).front();
    jobs::FetchIngredient(robot, truck, kSausage);
    Expect(robot.Player().TrayToMove_GetOccupiedSpaceCount() > 0, "carried sausages from the bin");
    jobs::FillMachine(robot, station);
    jobs::ReturnIngredients(robot, truck);
    Expect(robot.Player().TrayToMove_IsEmpty(), "filled the station and took the rest back");

    ArchiveBranchStockContainerBox& boxes = Branch().StockContainerBox();
    const int packed = boxes.GetStockCount(buns);
    jobs::PickUp(robot, *stock.FindContainerBoxFor(buns));
    robot.Press(BoxOpen);
    robot.GoTo(station);
    robot.Press(BoxPlaceItem);
    Expect(boxes.GetStockCount(buns) == packed - 1, "put a bun from the box on the station");
    DropTheBox(robot, buns);
    jobs::PickUp(robot, *stock.FindContainerBoxFor(buns));
    jobs::ThrowAwayBox(robot);
    Expect(!boxes.HasBoxItem(buns), "threw the box away");

    auto& trash = robot.WaitFor<KQPfCustomerTrayTrash>("the guest to finish eating", 60);
    const float tip = trash.CashTip();
    const float money = Archives().Items().Money();
    jobs::ClearTable(robot, trash);
    Expect(tip > 0 && Archives().Items().Money() >= money + tip - 0.005f,
           fmt::format("cleared the table and took its tip of ${:.2f}", tip));

    KQPfTableBase& placed = *stock.Table_GetAll().front();
    jobs::Lift(robot, placed);
    jobs::PlaceFurniture(robot, kTableMovedTo, 2);
    Expect(Near(placed.Position(), kTableMovedTo, 0.15f), "moved the table");
}

/// The table that was moved before the window closed.
void PlayAfterTheRelaunch() {
    const std::vector<KQPfTableBase*> tables = GameManager().Stock().Table_GetAll();
    Expect(tables.size() == 1 && Near(tables.front()->Position(), kTableMovedTo, 0.15f) &&
               Near(tables.front()->GetNode().Forward(), -axis::kRight, 0.01f),
           "found the table where it was moved, turned as it was");
}

/// Asks the window to close, as its cross does, and lets the game end.
void CloseTheWindow(Robot& robot, const std::string& closer, const std::string& window) {
    if (std::system(fmt::format("'{}' {}", closer, window).c_str()) != 0)
        FailPlay("cannot ask the window to close");
    for (int frame = 0; !robot.GetEngine().HasQuit(); ++frame) {
        if (frame > 600)
            FailPlay("the game did not end when its window was closed");
        robot.GetEngine().RunFrame();
    }
    fmt::print("closed the window\n");
}

enum class Launch { First, Again };

bool PlayInAWindow(Launch launch, const std::string& closer, const std::filesystem::path& shots) {
    SdlPlatform window({.title = "Curbside", .saveFolderName = "curbside", .paint = DrawToWindow});
    std::string id = Run("xdotool search --sync --onlyvisible --name '^Curbside$' | head -n 1");
    id = id.substr(0, id.find('\n'));
    if (id.empty())
        FailPlay("xdotool finds no window");
    Run("xdotool windowfocus " + id);

    Robot robot(window, std::make_unique<XdotoolFingers>(window, id), shots);
    robot.GetEngine().On(Phase::Draw).Add(Owner::Forever(), [&window] { window.Present(); });
    uint64_t buns = 0;
    uint64_t table = 0;
    if (launch == Launch::First)
        PrepareTheSave(buns, table);
    bool held = true;
    try {
        jobs::EnterStore(robot);
        if (launch == Launch::First) {
            PlayTheDay(robot, buns, table);
            CloseTheWindow(robot, closer, id);
        } else {
            PlayAfterTheRelaunch();
        }
    } catch (const PlayFailure& failure) {
        fmt::print("FAILED after {:.0f} s: {}\n", robot.SecondsPlayed(), failure.what());
        held = false;
    }
    for (const std::string& fault : robot.ContentFaults())
        fmt::print("content fault: {}\n", fault);
    return held && robot.ContentFaults().empty();
}

bool Play(Launch launch, const std::string& closer, const std::filesystem::path& shots) {
    try {
        return PlayInAWindow(launch, closer, shots);
    } catch (const std::exception& error) {
        fmt::print("FAILED: {}\n", error.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const std::string closer = argv[1];
    const bool again = std::string_view(argv[argc - 1]) == "--again";
    const std::filesystem::path shots = argc > (again ? 3 : 2) ? argv[2] : "";
    const auto shotsOf = [&](std::string_view launch) {
        return shots.empty() ? shots : shots / launch;
    };
    if (again)
        return Play(Launch::Again, closer, shotsOf("again")) ? 0 : 1;

    char folder[] = "/tmp/curbside-window-XXXXXX";
    if (!mkdtemp(folder) || setenv("XDG_DATA_HOME", folder, 1) != 0)
        return 1;
    bool held = Play(Launch::First, closer, shotsOf("first"));
    if (held) {
        std::fflush(stdout);
        held =
            std::system(
                fmt::format("'{}' '{}' '{}' --again", argv[0], closer, shots.string()).c_str()) ==
            0;
    }
    std::filesystem::remove_all(folder);
    return held ? 0 : 1;
}
