/*
 * Lets the hired staff run the store over long stretches of simulated time, and checks that money,
 * orders and ingredients still agree afterwards. The usual path is to set up the truck, start
 * keeping books, open, and run until the store is closed and cleared. Listeners add up payments
 * and pick-ups on the way, while a per-frame watch gathers table tips and notices when orders stop
 * going out. The closing checks compare those sums with the archives, so the books must be started
 * before the first sale they should include. Other tests disturb the day with relaunches, early
 * closing, a player who takes over, or a move to another truck.
 */
#include "engine/core/random.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "game/core/money.h"
#include "game/core/wallet.h"
#include "game/dialogs/close_branch.h"
#include "game/dialogs/daily_report.h"
#include "game/dialogs/dialog_helpers.h"
#include "game/dialogs/store_level_upgraded.h"
#include "game/effects/floating_numbers.h"
#include "game/flow/store_day/store_day.h"
#include "game/kitchen/machines/prep_tray.h"
#include "game/store/managers/staff_manager.h"
#include "game/store/points/staff_ready_points.h"
#include "game/ui/hud/menu_garage_main.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/money_counter.h"
#include "game/ui/kit/title_band.h"
#include "tests/game/people/people_test.h"
#include "tests/support/screen_rects.h"

#include <regex>

namespace {

/// Seconds in which even one member of the crew gets some order out, from an empty station.
constexpr float kLongestLull = 600;

class StaffedDayTest : public PeopleTest {
protected:
    // A full crew means level 3, as many crew members as the truck takes, each of the next type in
    // the list, and a busser. Otherwise one crew member works alone at level 1. The truck comes
    // first, since stock, crew limit and hiring all depend on it.
    void SetUpTruck(KQFoodTruckType type, bool fullCrew, int units = 150) {
        OwnTruck(type, fullCrew ? 3 : 1);
        Stock(units);
        PlaceTables(2);
        const auto& crewTypes = DescriptorElement::Staff_GetAllFoodTruckCrewTypes();
        for (int i = 0; i < (fullCrew ? Archives().MaxCrewCountOf(truck) : 1); ++i)
            Hire(crewTypes[i]);
        if (fullCrew)
            Hire(KQStaffType::Busser1);
    }

    // Remembers the balance and from then on counts what the events report. Payments made before
    // this call are already in the balance, but their orders are not in the count.
    void KeepBooks() {
        _moneyAtOpening = Archives().Items().Money();
        Events().Listen(events::kNewMenuOrderAdded, Owner::Forever(),
                        [this](KQType table, uint64_t id) {
                            // The amount is looked up while the order is new, because its record
                            // is gone once the food is picked up.
                            ++paidOrders;
                            _payments += Records()
                                             .CustomerWaitingMenu()
                                             .GetCustomerWaitingMenuOf(table, id)
                                             ->PaidMoneyAmount;
                        });
        Events().Listen(events::kCustomerReceiveFood, Owner::Forever(), [this] {
            ++pickedUp;
            _lastProgress = Time::Now();
        });
    }

    /// False once orders have waited too long with none going out.
    bool Watch() {
        // The tip is noted while the customer sits at a table, as it can't be asked for after they
        // leave. Writing it by customer id replaces the earlier value, so many frames still count
        // one tip.
        for (const KQPfNPCCustomer* customer : GameManager().Customer().GetAllCustomers())
            if (customer->CurrentTableToEat())
                tableTips[customer->NPC_ID] = customer->TipOnTable();
        // A quiet store is not a stuck one: with no orders open the clock of the lull starts
        // afresh. If the last pick-up was at 1000 seconds and orders stay open, this turns false
        // at 1600.
        if (WaitingCount() == 0)
            _lastProgress = Time::Now();
        return Time::Now() - _lastProgress < kLongestLull;
    }

    // Closing time alone is not enough: the customers must have gone and each table must have all
    // its chairs free again. A store without tables meets the last condition at once.
    static bool IsEverythingCleared() {
        return GameManager().DayAndNight().IsTimeStoreClosed() &&
               GameManager().Customer().GetAllCustomers().empty() &&
               std::ranges::all_of(GameManager().Stock().Table_GetAll(), [](const auto* table) {
                   return table->GetEmptyChairCountForCustomer(false) == table->GetChairCount();
               });
    }

    void RunToTheEnd() {
        // The watch stands first in the condition, so it runs on each check and misses no tip. The
        // wait also ends on a stall, which is why the next line has to ask whether the day was
        // really finished.
        ASSERT_TRUE(RunUntil([&] { return !Watch() || IsEverythingCleared(); }, 1800))
            << Situation();
        ASSERT_TRUE(IsEverythingCleared()) << "stuck; " << Situation();
    }

    template <class Question>
    void AnswerYes() {
        // Gives the dialog a second to come up. It must exist by then, as the result of the search
        // is used directly.
        RunFor(1);
        KQPfUISimpleButton& yes = *GetScenes().Find<Question>()->_btnYes;
        yes.OnButtonClicked(yes);
    }

    void ExpectBooksToBalance(const ArchiveFoodTruckCustomerWaitingMenu::Customers& refunded = {}) {
        // Each paid order has to end in exactly one way, picked up or refunded.
        EXPECT_EQ(pickedUp + CountOf(refunded), paidOrders);
        EXPECT_EQ(WaitingCount(), 0);
        // The balance should be the opening money plus payments, less refunds, plus table tips and
        // level rewards.
        float expected = _moneyAtOpening + _payments;
        for (const KQMenuWaitingCustomerData& order : refunded)
            expected -= order.PaidMoneyAmount;
        for (const auto& [customer, tip] : tableTips)
            expected += tip;
        const KQStaticDataStoreOption& option = Tables().StoreOption;
        // Level 2 pays the base reward, level 3 the base and one step, level 4 the base and two
        // steps. All levels from 2 up are added, so this holds for a store that was at level 1
        // when the books were opened.
        for (int level = 2; level <= Archives().Status().BusinessLevel_GetCurrentLevel(); ++level)
            expected += option.RewardMoneyBase + option.RewardMoneyIncreaseStep * float(level - 2);
        // Two cents allow for the rounding of many float additions.
        EXPECT_NEAR(Archives().Items().Money(), expected, 0.02f);
    }

    // The trays on the machines and the ingredient counts in the records are kept separately, so a
    // job that is broken off halfway could change one and not the other. Raw and cooked trays are
    // both compared, for each machine of the truck.
    void ExpectTraysToMatchRecords() const {
        for (const KQPfMachineBase* machine : Truck(truck).Machine_GetAll(true))
            for (const KQCookingStatus status : {KQCookingStatus::Raw, KQCookingStatus::Cooked})
                for (const auto* tray : machine->PrepTray_FindAllForCookingStatus(status))
                    EXPECT_EQ(tray->GetContainingIngredientCount(),
                              Records().StockMachine().GetIngredientCount(
                                  machine->InteractableType(), status, tray->StockType()))
                        << int(tray->StockType()) << " in " << int(machine->InteractableType());
    }

    int paidOrders = 0;
    int pickedUp = 0;
    // By customer id, the tip last seen while they were at a table.
    std::map<uint64_t, float> tableTips;

private:
    float _moneyAtOpening = 0;
    float _payments = 0;
    // When food last went out, or when no order was last seen waiting.
    double _lastProgress = 0;
};

// The parameters are the kind of truck, whether it has a full crew, and the random seed.
class WholeDayTest : public StaffedDayTest,
                     public testing::WithParamInterface<std::tuple<KQFoodTruckType, bool, int>> {};

TEST_P(WholeDayTest, StaffRunItAlone) {
    const auto [type, fullCrew, seed] = GetParam();
    // Seeded before anything is set up, so that a failing combination can be run again with the
    // same random draws.
    Rng() = Random(seed);
    SetUpTruck(type, fullCrew);
    KeepBooks();
    Open();
    ASSERT_NO_FATAL_FAILURE(RunToTheEnd());

    // A lower bound on trade, because the books of a day with no sales would balance too.
    EXPECT_GE(paidOrders, fullCrew ? 20 : 5);
    // Somebody must have eaten at a table, or the tips in the balance would go untested.
    EXPECT_FALSE(tableTips.empty());
    ExpectBooksToBalance();
    ExpectTraysToMatchRecords();
}

// Three trucks, with and without a full crew, and two seeds: twelve days.
INSTANTIATE_TEST_SUITE_P(EachKindOfTruck, WholeDayTest,
                         testing::Combine(testing::Values(KQFoodTruckType::FoodTruck_HotDog1,
                                                          KQFoodTruckType::FoodTruck_Taco1,
                                                          KQFoodTruckType::FoodTruck_Burger1),
                                          testing::Bool(), testing::Values(1, 2)));

// Its menus share ingredients, and its stations their storage, so the last units can be promised
// to more orders than they make.
TEST_F(StaffedDayTest, NobodyPaysForWhatTheLastOfTheStockCannotMake) {
    Rng() = Random(3);
    // Twelve units of each ingredient instead of 150, so the stock runs low during the day. An
    // order that was paid for but can't be made would stay open, and the run would then end as
    // stuck after the longest lull.
    SetUpTruck(KQFoodTruckType::FoodTruck_Taco1, true, 12);
    KeepBooks();
    Open();
    ASSERT_NO_FATAL_FAILURE(RunToTheEnd());
    ExpectBooksToBalance();
}

TEST_F(StaffedDayTest, ADayThatIsKilledAgainAndAgainResumesAsItWasAndEnds) {
    /// All of the day that can be seen, and that must not change over a relaunch.
    const auto snapshot = [this] {
        // Named values in one map let a single comparison cover the whole state, and a mismatch
        // shows which entry differs.
        std::map<std::string, float> seen{
            {"money", Archives().Items().Money()},
            {"tips", Records().TipBox().GetTip(Counter().InteractableType())}};
        for (const auto& order :
             Records().CustomerWaitingMenu().GetAllCustomerWaitingMenuForAll(false))
            seen[fmt::format("order {} is ready", order.OrderID)] =
                ServeTable().Tray_PeekTrayFor(order.OrderID) != nullptr;
        // Menus at zero are left out, so that a missing entry and a zero count compare as equal.
        for (const auto& [menu, count] : Records().CompletedMenu_GetCountAll())
            if (count > 0)
                seen[std::string(EnumName(menu))] = float(count);
        // Adds up over all machines; the entry starts at 0 when it is first touched.
        for (const KQPfMachineBase* machine : Truck(truck).Machine_GetAll(true))
            seen["free on the grills"] += float(machine->Grill_GetEmptyCountFromAll());
        // Where the records have trash, the entry says whether the table shows it, so trash that
        // is recorded but not put back after a relaunch comes out as a difference.
        for (const KQPfTableBase* table : GameManager().Stock().Table_GetAll())
            for (int chair = 0; chair < table->GetChairCount(); ++chair)
                if (Archives().CurrentBranchData()->TrashInTable().TrashDataOfChair(table->ID(),
                                                                                    chair))
                    seen[fmt::format("trash at {}/{}", table->ID(), chair)] =
                        table->HasTrayTrash(chair);
        return seen;
    };
    SetUpTruck(kFirstTruck, true);
    Open();
    // A generator of its own with a fixed seed, so the moments of the kills repeat and don't use
    // up the game's random draws.
    Random moments(7);
    for (int kill = 0; kill < 12; ++kill) {
        RunFor(moments.Range(20.0f, 55.0f));
        const auto before = snapshot();
        ResumeDay();
        EXPECT_EQ(snapshot(), before) << "kill " << kill;
        // Directly after a relaunch the customers present are as many as the open orders: those
        // who were just queueing or already eating are not brought back.
        EXPECT_EQ(CountOf(GameManager().Customer().GetAllCustomers()), WaitingCount());
        ExpectTraysToMatchRecords();
    }
    // The books start this late because orders and rewards from before the kills were never
    // counted. That is why the test ends by looking for open orders and doesn't check the balance.
    KeepBooks();
    ASSERT_NO_FATAL_FAILURE(RunToTheEnd());
    EXPECT_EQ(WaitingCount(), 0);
}

TEST_F(StaffedDayTest, ClosingEarlyRefundsWhatWasNotPickedUpAndStopsTheStaff) {
    OwnTruck(kFirstTruck, 1);
    Stock(40);
    Hire();
    KeepBooks();
    Open();
    // After 400 seconds some food has gone out, and three open orders leave something to refund,
    // so both ways an order can end are covered.
    ASSERT_TRUE(RunUntil([&] { return Time::Now() > 400 && WaitingCount() == 3; }, 600));
    Hud().OnButtonCloseBranch();
    AnswerYes<KQPfUIDialogQueryCloseBranch>();
    // Copied before the second yes, since confirming the refund takes these orders out of the
    // records.
    const auto refunded = Records().CustomerWaitingMenu().GetAllCustomerWaitingMenuForAll(false);
    AnswerYes<KQPfUIDialogConfirmCloseStoreWithRefund>();
    // A minute more, in which staff who had not stopped would hand out food and upset the count of
    // pick-ups.
    RunFor(60);
    EXPECT_GT(pickedUp, 0);
    ExpectBooksToBalance(refunded);
}

/// What the refund question's line on the screen says closing pays back, in cents.
std::optional<int> RefundCentsOnScreen(const KQPfUIDialogConfirmCloseStoreWithRefund& question) {
    // The groups are the dollars, which may hold commas, and one or two digits of cents, which may
    // be absent.
    static const std::regex kAmount{R"(\$([0-9,]+)(?:\.([0-9]{1,2}))?)"};
    const std::string line = question._textDescription2->Text();
    std::smatch amount;
    if (!std::regex_search(line, amount, kAmount))
        return std::nullopt;
    std::string dollars = amount[1];
    std::erase(dollars, ',');
    std::string cents = amount[2];
    // Pads on the right, so "$1,234.5" becomes 1234 and "50", that is 123450 cents. With no
    // decimals the empty group becomes "00", and "$7" gives 700.
    cents.resize(2, '0');
    return std::stoi(dollars) * 100 + std::stoi(cents);
}

// The crew takes payments and hands out food behind the refund question, and now and then that
// comes after the question has drawn its figures for the frame. A yes lifted just then shows the
// new figures and waits for another tap; a yes lifted as the question shows what closing takes
// closes for that, to the cent. The garage's counter shows what the store's was left at.
TEST_F(StaffedDayTest, ClosingAsTheCrewServesTakesTheRefundOnTheScreenAtTheTap) {
    Rng() = Random(5);
    // A fixed size, since the test taps at a screen position and later measures distances on the
    // screen.
    platform.screenSize = {1366, 768};
    // No tables, so that nobody's tip is left to count.
    OwnTruck(kFirstTruck, 3);
    Stock(60);
    const auto& crewTypes = DescriptorElement::Staff_GetAllFoodTruckCrewTypes();
    for (int i = 0; i < Archives().MaxCrewCountOf(truck); ++i)
        Hire(crewTypes[i]);
    KeepBooks();
    std::vector<float> figures;
    // Collects the money changes that are announced on screen; a negative one is a refund.
    Events().Listen(events::kMoneyEarningEffect, Owner::Forever(),
                    [&](float change) { figures.push_back(change); });
    Open();
    // At least four open orders, so that the crew can finish some behind the question and still
    // leave a refund to pay.
    ASSERT_TRUE(RunUntil([&] { return Time::Now() > 400 && WaitingCount() >= 4; }, 900))
        << Situation();
    Hud().OnButtonCloseBranch();
    AnswerYes<KQPfUIDialogQueryCloseBranch>();
    // Held by a Lease, because closing may destroy the dialog and the test has to ask afterwards
    // whether it is still there.
    const Lease question = GetScenes().Find<KQPfUIDialogConfirmCloseStoreWithRefund>();
    ASSERT_TRUE(question);
    RunFor(1);
    // What closing would pay back at this moment, straight from the records. It is summed first
    // and then rounded to whole cents, so that it can be compared exactly with what was drawn.
    const auto owed = [this] {
        float paid = 0;
        for (const auto& order :
             Records().CustomerWaitingMenu().GetAllCustomerWaitingMenuForAll(false))
            paid += order.PaidMoneyAmount;
        return RoundToInt(paid * 100);
    };
    const auto drawn = [&] { return RoundToInt(question->Shown().money * 100); };
    const Vec2 yes(question->_btnYes->GetCenterPosition());
    constexpr int kFinger = 3;

    // The finger stays down while the crew works on, so that the release can be placed in the very
    // frame the test needs.
    platform.Press(kFinger, yes);
    // Stops as soon as the records and the figures last drawn differ, which is the moment when the
    // tap and the screen disagree.
    ASSERT_TRUE(RunUntil([&] { return owed() != drawn(); }, 300)) << Situation();
    const std::optional<int> stale = RefundCentsOnScreen(*question);
    EXPECT_EQ(stale, drawn());
    // Sales so far are dropped, so a negative figure after this can just come from the release.
    figures.clear();
    platform.Release(kFinger, yes);
    // One frame may take the release and the next redraw the figures, so the checks wait for two.
    RunFrames(2);
    ASSERT_TRUE(question && question->IsShown()) << "closed for what the screen did not show";
    EXPECT_TRUE(std::ranges::none_of(figures, [](float change) { return change < 0; }));
    EXPECT_EQ(RefundCentsOnScreen(*question), owed());

    // Now as the question shows what closing takes, with no sale's figure floating that the
    // refund's would wait for.
    platform.Press(kFinger, yes);
    ASSERT_TRUE(RunUntil(
        [&] { return owed() == drawn() && !GetScenes().Find<KQPfUIEffectMoneyEarningText>(); },
        300))
        << Situation();
    const std::optional<int> onScreen = RefundCentsOnScreen(*question);
    ASSERT_TRUE(onScreen) << question->_textDescription2->Text();
    // The orders and the balance are both read before the release, as closing changes them.
    const auto refunded = Records().CustomerWaitingMenu().GetAllCustomerWaitingMenuForAll(false);
    const float beforeClosing = Archives().Items().Money();
    figures.clear();
    platform.Release(kFinger, yes);
    RunFrames(2);
    // The listener writes to a local vector, and what the tap caused has been collected by now.
    Events().Unlisten(events::kMoneyEarningEffect, Owner::Forever());
    ASSERT_FALSE(question && question->IsShown());
    EXPECT_GT(*onScreen, 0);
    // If the screen said 2550 cents, the balance must have dropped by 25.50, and the one figure
    // announced must be -25.5.
    EXPECT_EQ(RoundToInt((beforeClosing - Archives().Items().Money()) * 100), *onScreen);
    EXPECT_EQ(figures, std::vector<float>{-float(*onScreen) / 100});
    // A level that the crew reached behind the question keeps its reward for its news.
    EXPECT_EQ(Hud().UIMoney().Money(), MoneyOnScreen());
    // Its figure floats at the money counter as the report pops up under it, where it reads as
    // the money's change, and off the report's title.
    const Rect money = WholeCounter(Hud().UIMoney());
    const Rect energy = WholeCounter(Hud().UIEnergy());
    // The same formatting as on the screen, which picks the refund's figure out from others that
    // may float at the same time.
    const std::string refund = dialogs::PriceText(-float(*onScreen) / 100);
    int shown = 0;
    // Looks first and then advances, so the frame right after closing is included; 60 frames are
    // three seconds.
    for (int frame = 0; frame < 60; ++frame, RunFrames())
        for (const auto* figure : GetScenes().FindAll<KQPfUIEffectMoneyEarningText>())
            if (const std::optional<Rect> at = InkOnScreen(*figure->_text);
                at && figure->_text->Text() == refund) {
                ++shown;
                EXPECT_LT(Apart(*at, money), 40 * Canvas::ScaleFactor()) << "frame " << frame;
                // Nearness alone could still be misread, so the figure must also be closer to the
                // money counter than to the energy counter beside it.
                EXPECT_LT(Apart(*at, money), Apart(*at, energy)) << "frame " << frame;
                for (const Rect& band : TitleBandsOnScreen())
                    EXPECT_GT(Apart(*at, band), 0) << "over a title band at frame " << frame;
            }
    // The checks in the loop are skipped when the figure isn't on the screen, so it must have been
    // seen in more than ten frames for them to mean anything.
    EXPECT_GT(shown, 10) << refund;
    EXPECT_TRUE(GetScenes().Find<KQPfUIDailyReport>());
    RunFor(60);
    ExpectBooksToBalance(refunded);

    const float closed = Archives().Items().Money();
    auto* report = GetScenes().Find<KQPfUIDailyReport>();
    ASSERT_TRUE(report);
    report->_btnStartNextDay->OnButtonClicked(*report->_btnStartNextDay);
    ASSERT_TRUE(RunUntil(
        [] {
            // News of a new level may come up before the garage does. The condition confirms it
            // whenever it is shown, so that it can't hold up the change of scene.
            if (auto* news = GetScenes().Find<KQPfUIStoreLevelUpgraded>(); news && news->IsShown())
                news->_btnOK->OnButtonClicked(*news->_btnOK);
            return GetScenes().CurrentName() == KQSceneManager::kGarage;
        },
        60));
    // Time for the garage's counter to settle on its final value.
    RunFor(2);
    const auto* garageHud = GetScenes().Find<KQPfUIMenuGarageMain>();
    ASSERT_TRUE(garageHud);
    EXPECT_EQ(Archives().Items().Money(), closed);
    EXPECT_EQ(garageHud->UIMoney()->Money(), closed);
}

TEST_F(StaffedDayTest, WorkGoesOnWheneverThePlayerTakesAFacilityOver) {
    using enum KQInteractionType;
    SetUpTruck(KQFoodTruckType::FoodTruck_Burger1, true);
    KeepBooks();
    Open();
    // The crew waits for whoever stands on the spot where it works. The counter and the serve
    // table step the player off every such spot; after a machine they step out of the way.
    const Vec3 aside =
        *Navigation::SamplePosition(Truck(truck).GetNode().Position() + Vec3{0, 0, 4}, 3);
    // A facility together with the interactions by which the player takes it over and gives it
    // back.
    struct Takeover {
        KQPfStaffOccupyFacilityBase* facility;
        KQInteractionType enter;
        KQInteractionType leave;
    };
    std::vector<Takeover> takeovers{
        {&Counter(), Counter_StartCheckout, Counter_StopCheckout},
        {&ServeTable(), MenuServeTable_Occupy, MenuServeTable_Unoccupy}};
    for (KQPfMachineBase* machine : Truck(truck).Machine_GetAll(true))
        takeovers.push_back({machine, Machine_Occupy, Machine_Unoccupy});

    Random chance(7);
    std::set<Status> interrupted;
    while (!GameManager().DayAndNight().IsTimeStoreClosed()) {
        const double next = Time::Now() + chance.Range(0.5f, 5.0f);
        // The watch is asked in each frame of the wait, so tips are still gathered and a stalled
        // crew makes the wait fail.
        ASSERT_TRUE(RunUntil([&] { return Watch() && Time::Now() >= next; })) << Situation();
        const auto [facility, enter, leave] = takeovers[chance.Range(0, CountOf(takeovers))];
        const auto* worker = As<Crew>(facility->GetOccupyingStaff());
        // Just facilities where a crew member is at work are taken over; otherwise the loop waits
        // again and draws another.
        if (!worker)
            continue;
        // Noted before the player steps in, since being displaced changes the worker's status.
        interrupted.insert(worker->CurrentStaffStatus());
        Player()._OnInvokeInteractionType(enter, facility);
        ASSERT_TRUE(facility->IsOccupiedByPlayer());
        RunFor(chance.Range(0.1f, 3.0f));
        ASSERT_FALSE(facility->IsOccupiedByStaff());
        Player()._OnInvokeInteractionType(leave, facility);
        // Leaving the counter or serve table has to put the player on the leaving position. After
        // a machine the test moves them aside itself, so that they don't block the crew.
        if (leave == Machine_Unoccupy)
            Player().SetPosition(aside);
        else
            ASSERT_TRUE(IsNear(Player().Position(), facility->GetPlayerLeavingPosition(), 0.01f));
    }
    ASSERT_NO_FATAL_FAILURE(RunToTheEnd());

    // The crew must have been interrupted in at least twelve different statuses, so that the
    // takeovers reach many stages of the work and not just the most frequent ones.
    EXPECT_GE(interrupted.size(), 12u);
    ExpectBooksToBalance();
    ExpectTraysToMatchRecords();
}

TEST_F(StaffedDayTest, ACashierWhoseSpotThePlayerStandsOnTakesPaymentsBesideThem) {
    SetUpTruck(KQFoodTruckType::FoodTruck_HotDog1, false);
    KeepBooks();
    Open();
    // The player now stands where the only crew member would work and stays there, so the cashier
    // has to find another place close by.
    Player().SetPosition(Counter().GetStaffWorkingPoint().Position());
    float nearest = kInfinity;
    // Measures the distance to everyone in each frame while it waits for two payments, so a brief
    // overlap on the way is caught too. Height is ignored.
    const auto keepsClear = [&] {
        for (const KQPfNPCBase* person : GameManager().Staff().GetAllStaffs())
            nearest = std::min(nearest, Length(Flat(person->Position() - Player().Position())));
        for (const KQPfNPCBase* person : GameManager().Customer().GetAllCustomers())
            nearest = std::min(nearest, Length(Flat(person->Position() - Player().Position())));
        return paidOrders >= 2;
    };
    EXPECT_TRUE(RunUntil(keepsClear, 120)) << Situation();
    EXPECT_GT(nearest, 0.5f);
}

/// Whether anyone of the crew holds a facility or an idle point of that truck.
bool IsAnythingBookedAt(const KQPfFoodTruckBase& truck, const KQPfNPCStaffBase& member) {
    // The front facilities may be absent, which is why the search below tests for null before it
    // asks who is there.
    std::vector<const KQPfStaffOccupyFacilityBase*> facilities{truck._counterFront,
                                                               truck._menuServeTableFront};
    for (const KQPfMachineBase* machine : truck.Machine_GetAll(false))
        facilities.push_back(machine);
    return std::ranges::any_of(facilities,
                               [&](const auto* facility) {
                                   return facility && facility->GetOccupyingStaff() == &member;
                               }) ||
           truck.Staff_GetReadyPoints()->GetOccupyingPoint(&member);
}

// A move succeeds when the member holds something at the second truck and nothing at the first,
// which is asked of the facilities and not just of the records.
class CrewMoveTest : public StaffedDayTest {
protected:
    static constexpr KQFoodTruckType kSecond = KQFoodTruckType::FoodTruck_Taco1;

    /// Moves the only crew member, at work at the first truck, by `move`, and runs on a while.
    void ExpectTheMoveToTake(const std::function<void(uint64_t)>& move) {
        OwnTruck(KQFoodTruckType::FoodTruck_HotDog1, 1);
        Stock(150);
        const uint64_t id = Hire();
        ArchiveGlobalItems& items = Archives().GlobalItems();
        items.AddRetainedFoodTruckType(kSecond, true);
        // The first truck stands in slot 0, so the second goes to slot 1. The member was hired
        // before this, for the first truck.
        items.AssignFoodTruck(items.CurrentBranch(), 1, kSecond, true);
        TruckRecords(kSecond).Util_TryToProvideInitialMachineAndStorage(true);
        TruckRecords(kSecond).Util_TryToOpenDefaultFacility(true);
        Open();
        const auto* member = As<Crew>(GameManager().Staff().FindStaff(id));
        ASSERT_TRUE(member);
        // They must hold something at the first truck before the move, or finding nothing there
        // later would prove nothing.
        ASSERT_TRUE(RunUntil([&] { return IsAnythingBookedAt(Truck(truck), *member); }, 120));

        move(id);
        ASSERT_TRUE(RunUntil(
            [&] {
                return member->WorkingFoodTruck() == &Truck(kSecond) &&
                       IsAnythingBookedAt(Truck(kSecond), *member);
            },
            120));
        // Keeps running after the arrival, to catch a leftover task that books something at the
        // old truck again.
        RunFor(30);
        EXPECT_FALSE(IsAnythingBookedAt(Truck(truck), *member));
        EXPECT_EQ(member->WorkingFoodTruck(), &Truck(kSecond));
        EXPECT_EQ(Archives().Staff().GetWorkingFoodTruckType(id), kSecond);
    }
};

TEST_F(CrewMoveTest, OneMovedByThePhoneWorksAtTheOtherTruckAndHoldsNothingAtTheOld) {
    // The phone frees them from the one truck's post before it gives them the other's.
    ExpectTheMoveToTake([this](uint64_t id) {
        // The records are changed before each notice, so whoever handles the notice finds the new
        // assignment there. In the 40 seconds between the two steps the member belongs to no
        // truck.
        Archives().Staff().SetWorkingFoodTruckType(id, KQFoodTruckType::None, true);
        Day().NotifyFoodTruckCrewUnassigned(id);
        RunFor(40);
        Archives().Staff().SetWorkingFoodTruckType(id, kSecond, true);
        Day().NotifyFoodTruckCrewAssigned(id);
    });
}

TEST_F(CrewMoveTest, OneWhoIsAskedInTheStoreWorksAtTheOtherTruckAndHoldsNothingAtTheOld) {
    ExpectTheMoveToTake(
        [](uint64_t id) { EXPECT_TRUE(Day().ProcessAssignStaffFoodTruckCrew(id, kSecond)); });
}

}  // namespace
