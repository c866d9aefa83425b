#include "content/models/store/branch_plan.h"
#include "content/models/store/truck_plan.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/front/menu_tag.h"
#include "game/kitchen/front/pos_device.h"
#include "game/kitchen/machines/machine.h"
#include "game/kitchen/storage/ingredient_storage.h"
#include "game/tables/locale_handler.h"
#include "game/tables/terms.h"
#include "tests/play/play_test.h"

namespace {

using enum KQInteractionType;

constexpr KQType kBun = KQType::Ingredient_HotDog_Bun;

class Aiming : public PlayTest {
protected:
    Aiming() { SkipGuidance(); }

    static KQPfStorageIngredients& Pantry() {
        return *Truck().IngredientStorage_Get(KQType::IngredientsStorage);
    }
    /// On the pantry's frame above its crates, which no crate's collider covers; `x` across it.
    void LookAtPantryFrame(float x = 0) {
        robot.WalkTo(Pantry().GetStaffVisitingPoint().Position());
        robot.LookAt(Pantry().GetNode().TransformPoint({x, 2.05f, -0.25f}));
        robot.Wait(0.2f);
    }
    bool ShowsName(KQType type) {
        return robot.TryWaitUntil(
            [&] { return sight::FindText(KQLocaleHandler::NameOf(type)).has_value(); }, 1);
    }
};

TEST_F(Aiming, TheLabelNamesWhatTheReticleIsOnAndGoesWithIt) {
    EnterStore();
    robot.GoTo(*Truck()._counterFront);
    EXPECT_TRUE(ShowsName(KQType::Counter_FrontDesk1));
    // It stays for as long as the aim does, and comes back after work there.
    robot.Wait(8);
    EXPECT_TRUE(ShowsName(KQType::Counter_FrontDesk1));
    robot.Press(Counter_StartCheckout);
    robot.Wait(0.5f);
    EXPECT_FALSE(ShowsName(KQType::Counter_FrontDesk1));
    jobs::Leave(robot);
    robot.GoTo(*Truck()._counterFront);
    EXPECT_TRUE(ShowsName(KQType::Counter_FrontDesk1));
    robot.GoTo(*Truck()._menuServeTableFront);
    EXPECT_TRUE(ShowsName(KQType::MenuServeTable_Front));
    EXPECT_FALSE(ShowsName(KQType::Counter_FrontDesk1));

    robot.LookAt(Player().GetBodyEyePoint().Position() + Vec3{0, 3, 0});
    robot.Wait(0.5f);
    EXPECT_FALSE(Player().AimedInteractable());
    EXPECT_FALSE(ShowsName(KQType::MenuServeTable_Front));
}

// The banner outlives the store: the name would otherwise stand in the garage.
TEST_F(Aiming, ThePlayerTakesTheNameAlongWhenTheStoreGoes) {
    EnterStore();
    robot.GoTo(*Truck()._counterFront);
    ASSERT_TRUE(ShowsName(KQType::Counter_FrontDesk1));
    Player().GetNode().SetActive(false);
    robot.Wait(0.5f);
    EXPECT_FALSE(ShowsName(KQType::Counter_FrontDesk1));
}

// From across the aisle, the far side of the counter is the truck's ledge, which carries the
// worktop out through the window; the hand must not go grey there.
TEST_F(Aiming, TheCounterIsAimedAtAllAlongItsWorktop) {
    EnterStore();
    const Node& truck = Truck().GetNode();
    robot.WalkTo(truck.TransformPoint({0.3f, 0, 1.2f}));
    for (const float depth : {1.0f, 1.2f, 1.45f}) {
        robot.LookAt(truck.TransformPoint({depth, 1.2f, 1.5f}));
        robot.Wait(0.2f);
        EXPECT_TRUE(robot.IsOffered(Counter_StartCheckout)) << depth;
    }
}

// The till's screen stands above the worktop, and is where a stranger aims first: from wherever in
// the aisle the screen is seen, it is the counter.
TEST_F(Aiming, TheTillsScreenIsTheCounter) {
    EnterStore();
    KQPfCounterBase& counter = *Truck()._counterFront;
    const Node& screen = counter.PosDevice()->GetNode();
    const Vec3 staff = counter.GetStaffVisitingPoint().Position();
    const Vec3 side = counter.GetNode().Rotation() * Vec3{1, 0, 0};
    const Vec3 back = counter.GetNode().Rotation() * Vec3{0, 0, -1};
    const struct {
        float across, away;  // Metres from where one works at the counter.
    } stands[] = {{0, 0}, {-1, 0.4f}, {1, 0}, {1.5f, 0}, {1.5f, 0.4f}};
    for (const auto& [across, away] : stands) {
        robot.WalkTo(staff + side * across + back * away);
        for (const Vec3& onScreen : {Vec3{0}, Vec3{0.15f, 0.12f, 0}}) {
            robot.LookAt(screen.TransformPoint(onScreen));
            robot.Wait(0.2f);
            EXPECT_TRUE(robot.IsOffered(Counter_StartCheckout))
                << across << " across, " << away << " back, " << onScreen.y << " up";
        }
    }
}

// Through the windows the customers' side sees the counter and the pick-up window, and may read
// their names, but works at neither: a tap would put the player inside, through the wall.
TEST_F(Aiming, FromOutsideTheWindowsNothingOffersToWorkThere) {
    using namespace truck_plan;
    EnterStore();
    const Node& truck = Truck().GetNode();
    const struct {
        KQPfStaffOccupyFacilityBase* facility;
        float z;
        KQInteractionType action;
    } windows[] = {
        {Truck()._menuServeTableFront, kServeTablePlace.spot.position.z, MenuServeTable_Occupy},
        {Truck()._counterFront, kCounterPlace.spot.position.z, Counter_StartCheckout}};
    for (const auto& [facility, z, action] : windows) {
        robot.WalkTo(truck.TransformPoint({kOuterHalfWidth + 1.2f, 0, z}));
        robot.LookAt(truck.TransformPoint({kInnerHalfWidth - 0.3f, kSill, z}));
        robot.Wait(0.3f);
        ASSERT_EQ(Player().AimedInteractable(), facility) << EnumName(action);
        EXPECT_FALSE(robot.IsOffered(action));
        robot.Tap(Vec2(robot.Device().ScreenSize()) / 2.0f);
        robot.Wait(1.5f);
        EXPECT_FALSE(Player().IsOccupyingSomething()) << EnumName(action);
    }
    robot.GoTo(*Truck()._menuServeTableFront);
    EXPECT_TRUE(robot.IsOffered(MenuServeTable_Occupy));
}

TEST_F(Aiming, EachRowOfTheMenuBoardNamesItsDishAndOffersToSetItsPrice) {
    EnterStore();
    for (const KQPfMenuTag* tag : {Truck()._menuTags.front(), Truck()._menuTags.back()}) {
        robot.GoTo(*tag);
        EXPECT_TRUE(robot.IsOffered(MenuTag_SetPrice));
        const std::string hint =
            Localized(terms::WhatToDoTapToSetPriceFormat, KQLocaleHandler::NameOf(tag->MenuType()));
        EXPECT_TRUE(robot.TryWaitUntil([&] { return sight::FindText(hint).has_value(); }, 1))
            << hint;
    }
}

// From the square, only a look through a window names what stands in it: not the wall below, above
// or beside it.
TEST_F(Aiming, FromTheSquareOnlyALookThroughTheWindowNamesIt) {
    using namespace truck_plan;
    EnterStore();
    const Node& truck = Truck().GetNode();
    const float windowsFrom = kServeTablePlace.GetBounds().min.z;
    const float windowsTo = kCounterPlace.GetBounds().max.z;
    const struct {
        KQPfStaffOccupyFacilityBase* facility;
        float z;
    } windows[] = {{Truck()._menuServeTableFront, kServeTablePlace.spot.position.z},
                   {Truck()._counterFront, kCounterPlace.spot.position.z}};
    for (const auto& [facility, z] : windows)
        for (const Vec2& stand : {Vec2{1.0f, 0}, Vec2{1.0f, -2}, Vec2{2.5f, 2}}) {
            robot.WalkTo(truck.TransformPoint({kOuterHalfWidth + stand.x, 0, z + stand.y}));
            const std::string where =
                fmt::format("{} from {}, {}", facility->GetNode().Name(), stand.x, stand.y);
            for (const Vec3& wall :
                 {Vec3{kOuterHalfWidth, 0.5f, z}, Vec3{kOuterHalfWidth, kWindowTop + 0.25f, z},
                  Vec3{kOuterHalfWidth, kWindowTop - 0.1f, z},
                  Vec3{kOuterHalfWidth, 1.5f, windowsFrom - 0.3f},
                  Vec3{kOuterHalfWidth, 1.5f, windowsTo + 0.3f}}) {
                robot.LookAt(truck.TransformPoint(wall));
                robot.Wait(0.1f);
                const KQPfInteractableObjectBase* aimed = Player().AimedInteractable();
                EXPECT_TRUE(aimed != windows[0].facility && aimed != windows[1].facility)
                    << where << ", at " << wall.y << ", " << wall.z;
            }
            // From in front of it; seen slantwise through its neighbour, the neighbour's pane
            // comes first.
            if (stand.y != 0)
                continue;
            robot.LookAt(truck.TransformPoint({kInnerHalfWidth - 0.3f, kSill, z}));
            robot.Wait(0.1f);
            EXPECT_EQ(Player().AimedInteractable(), facility) << where;
        }
}

// Through the windows, the square sees into the kitchen; but the pantry's bins and the station
// beyond the windows are for those inside, and none of them answers the aim from there.
TEST_F(Aiming, FromTheSquareTheKitchenBeyondTheWindowsNamesNothing) {
    using namespace truck_plan;
    EnterStore();
    const Node& truck = Truck().GetNode();
    const KQPfInteractableObjectBase* windows[] = {Truck()._menuServeTableFront,
                                                   Truck()._counterFront};
    for (const float along : {0.0f, 1.5f}) {
        robot.WalkTo(truck.TransformPoint({kOuterHalfWidth + 1.0f, 0, along}));
        for (float z = along - 0.6f; z <= along + 0.6f; z += 0.15f)
            for (float y = kSill + 0.1f; y < kWindowTop; y += 0.2f) {
                robot.LookAt(truck.TransformPoint({kOuterHalfWidth, y, z}));
                robot.Wait(0.1f);
                const KQPfInteractableObjectBase* aimed = Player().AimedInteractable();
                EXPECT_TRUE(!aimed || std::ranges::count(windows, aimed) == 1)
                    << aimed->GetNode().Path() << " from " << along << ", at " << z << ", " << y;
            }
    }
}

// Seen from where one stands at it, the station is what it draws: its worktop, its pans and its
// shelf, and not the tiled wall just past its corners.
TEST_F(Aiming, TheStationIsAimedAtOnlyWhereItStands) {
    EnterStore();
    const Node& station = Station().GetNode();
    const Vec3 half = truck_plan::kMainStation.size / 2.0f;
    robot.WalkTo(Station().GetStaffWorkingPosition(false));
    for (const float side : {-1.0f, 1.0f})
        for (const float height : {1.2f, 1.5f, 1.8f}) {
            robot.LookAt(station.TransformPoint({side * (half.x + 0.15f), height, half.z - 0.01f}));
            robot.Wait(0.1f);
            EXPECT_NE(Player().AimedInteractable(), &Station()) << side << ", " << height;
        }
    for (const Vec3& part : {Vec3{0.3f, truck_plan::kWorktop + 0.05f, -0.3f},
                             Vec3{-0.6f, 1.2f, 0.1f}, Vec3{0.5f, 1.6f, 0.3f}}) {
        robot.LookAt(station.TransformPoint(part));
        robot.Wait(0.1f);
        EXPECT_TRUE(robot.IsOffered(Machine_Occupy)) << part.x << ", " << part.y;
    }
}

// Beside the station, level with its worktop, in the room kept for a second station, the player
// is on the cook's side: the hand that names and outlines it works there, as it did a moment ago
// to fill its trays.
TEST_F(Aiming, BesideTheStationTheHandWorksAtIt) {
    EnterStore();
    const Node& station = Station().GetNode();
    const float beside = truck_plan::kMainStation.size.x / 2 + 0.25f;
    Player().SetPosition(station.TransformPoint({-beside, 0, 0.2f}));
    robot.LookAt(station.TransformPoint({-beside + 0.6f, truck_plan::kWorktop, 0}));
    robot.Wait(0.2f);
    ASSERT_EQ(Player().AimedInteractable(), &Station());
    EXPECT_TRUE(robot.IsOffered(Machine_Occupy));
}

// A held box keeps the aim off what is worked at with free hands, which the button cannot offer.
TEST_F(Aiming, WithABoxInHandThePickUpWindowSaysToPutItDown) {
    const uint64_t box = SaveBox(KQType::Table_TableAnd2Chair_1,
                                 branch_plan::PlanOf(KQCityType::City1).delivery.position);
    EnterStore();
    jobs::PickUp(robot, *Stock().FindContainerBoxFor(box));
    KQPfMenuServeTable& window = *Truck()._menuServeTableFront;
    robot.WalkTo(window.GetStaffWorkingPoint().Position());
    robot.LookAt(window.GetIndicatorPoint().Position());
    EXPECT_TRUE(Shows(terms::WhatToDoPutTheBoxDownFirst));

    robot.Press(CommonDrop);
    robot.GoTo(window);
    EXPECT_TRUE(robot.IsOffered(MenuServeTable_Occupy));
    EXPECT_FALSE(Shows(terms::WhatToDoPutTheBoxDownFirst));
}

TEST_F(Aiming, ThePantryOffersToTakeOnlyWhatItHoldsAndToPutBackOnlyWhatIsCarried) {
    EnterStore();
    const auto isEmpty = [](const KQPfStorageIngredientsStorage* bin) {
        return Records().IngredientsStorage().GetIngredientCountInStorage(
                   KQType::IngredientsStorage, bin->IngredientType()) == 0;
    };
    const auto empty = std::ranges::find_if(Pantry()._storages, isEmpty);
    ASSERT_NE(empty, Pantry()._storages.end());
    robot.GoTo(**empty);
    EXPECT_EQ(Player().AimedInteractable(), empty->Get());
    EXPECT_TRUE(Player()._GetCurrentAvailableInteractionActions().empty());

    jobs::FetchIngredient(robot, Truck(), kBun);
    LookAtPantryFrame();
    ASSERT_EQ(Player().AimedInteractable(), &Pantry());
    robot.Press(IngredientStorage_Place);
    robot.WaitUntil("the carry tray to go", [&] { return !Player().TrayToMove_IsHolding(); });
}

// With free hands the frame is the crate beneath the crosshair, named, outlined and taken from,
// rather than the whole pantry, whose name had stood there over a grey hand.
TEST_F(Aiming, ThePantrysFrameStandsForTheCrateNearestTheCrosshair) {
    EnterStore();
    const KQPfStorageIngredientsStorage& buns = *Pantry().GetStorageOf(kBun);
    const Vec3 middle = buns.GetInteractableCollider()->WorldBounds().Center();
    LookAtPantryFrame(Pantry().GetNode().InverseTransformPoint(middle).x);
    ASSERT_EQ(Player().AimedInteractable(), &buns);
    robot.Press(IngredientStorage_PickUp);
    robot.WaitUntil("buns on the carry tray", [&] { return !Player().TrayToMove_IsEmpty(); });
}

}  // namespace
