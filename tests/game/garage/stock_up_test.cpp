/*
 * Checks the garage page that plans and buys ingredients: which trucks and ingredients it lists,
 * how its buttons change the plan, and what a restock does to stock, money and the daily report.
 * The fixture reads the plan from the page's list items and the stock from the archives, so a test
 * can compare what was promised with what was delivered. Money effects are gathered from an event,
 * which shows whether a purchase was charged once. The parameterised suite at the end covers a
 * player who is short of money and is offered a loan or a video.
 */
#include "engine/ui/controls/list_view.h"
#include "engine/ui/label.h"
#include "game/core/events.h"
#include "game/core/managers.h"
#include "game/core/money.h"
#include "game/dialogs/dialog_helpers.h"
#include "game/dialogs/garage/loan.h"
#include "game/garage/pages/stock_up_page.h"
#include "game/garage/pages/stock_up_rows.h"
#include "game/services/ad_manager.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/check_button.h"
#include "game/ui/kit/buttons/continuous_button.h"
#include "game/ui/tutorial/tutorial_tap.h"
#include "tests/support/garage_app_test.h"

#include <gtest/gtest.h>

namespace {

constexpr auto kTruck = KQFoodTruckType::FoodTruck_HotDog1;
constexpr auto kSecondTruck = KQFoodTruckType::FoodTruck_Taco1;

using Row = KQPfUIGarageStockUpInventoryItem;

class StockUpTest : public GarageAppTest {
protected:
    // Keeps the amounts sent with the money effect, so that tests can check both how often and by
    // how much money changed.
    StockUpTest() {
        Events().Listen(events::kMoneyEarningEffect, Owner::Forever(),
                        [this](float change) { moneyChanges.push_back(change); });
    }

    KQPfUIGarageMenuAppPageStockUp& OpenStockUp(KQFoodTruckType truck = kTruck) {
        Open(garage_app::AddStockUpTab, Tab::Garage_Main_StockUp);
        // The truck is chosen after the tab is opened, and the settling lets the page list it
        // before a test reads the plan.
        app->OnCurrentFoodTruckChanged(truck);
        Settle();
        return Page();
    }
    KQPfUIGarageMenuAppPageStockUp& Page() {
        return PageOf<KQPfUIGarageMenuAppPageStockUp>(Tab::Garage_Main_StockUp);
    }

    // Copies the entries, so a plan saved before a tap or a restock keeps its old numbers for
    // later comparison. Headings carry no fill info and are skipped.
    std::vector<KQFillIngredientInfo> Plan() {
        std::vector<KQFillIngredientInfo> plan;
        for (const auto& item : Page().AllListItems())
            if (item.FillIngredientInfo)
                plan.push_back(*item.FillIngredientInfo);
        return plan;
    }
    // A plain float sum without rounding, so compare it with a tolerance; the test for exact cents
    // works out its own total.
    float PlannedTotal() {
        float total = 0;
        for (const KQFillIngredientInfo& info : Plan())
            total += info.PriceToAdd();
        return total;
    }
    // Finds only rows currently shown. An ingredient scrolled out of view throws, which fails the
    // test at once.
    Row& RowOf(KQType ingredient) {
        for (Row* row : Shown<Row>())
            if (row->IngredientType() == ingredient)
                return *row;
        throw std::runtime_error("no row in view");
    }

    static ArchiveFoodTruckWrapper& Truck(KQFoodTruckType truck = kTruck) {
        return *Archives().FoodTruckDataOf(truck);
    }
    /// What the truck holds of it, in its machines and its storage.
    static int Held(KQType ingredient, KQFoodTruckType truck = kTruck) {
        return Truck(truck).StockMachine().Util_GetAllIngredientCountInFoodTruck(ingredient, true,
                                                                                 false, false) +
               Truck(truck).IngredientsStorage().Util_GetAllIngredientCount(ingredient);
    }
    static float IngredientExpense(KQFoodTruckType truck = kTruck) {
        const auto* report = Archives().DailyReport()._GetDailyReportData(truck);
        // A truck without a report counts as having spent nothing.
        return report ? report->ExpenseIngredients : 0;
    }
    void Restock() { TapOn(Page()._btnRestockFoodTruck); }

    std::vector<float> moneyChanges;
};

TEST_F(StockUpTest, ListsTheTrucksIngredientsAndFillsThemForTheNextDay) {
    KQPfUIGarageMenuAppPageStockUp& page = OpenStockUp();
    const std::vector<KQType> ingredients =
        KQPfUIGarageMenuAppPageStockUp::_GetAllIngredientTypesFor(kTruck);
    ASSERT_FALSE(ingredients.empty());
    // One entry more than the ingredients: the truck's heading, which comes first.
    ASSERT_EQ(page.AllListItems().size(), ingredients.size() + 1);
    EXPECT_TRUE(page.AllListItems()[0].IsSeparator);
    EXPECT_EQ(Shown<KQPfUIGarageStockUpInventoryItemSeparator>().size(), 1u);

    const std::vector<KQFillIngredientInfo> plan = Plan();
    for (const KQFillIngredientInfo& info : plan) {
        // A fresh plan fills up whatever room is free, and its retained count has to agree with
        // the archives.
        EXPECT_EQ(info.CountToAdd, info.FreeRoom()) << EnumName(info.IngredientType);
        EXPECT_EQ(info.RetainedCountForAll(), Held(info.IngredientType));
    }
    Row& row = RowOf(plan[0].IngredientType);
    EXPECT_TRUE(row.GetChecked());
    EXPECT_EQ(row._textCountToAdd->Text(), fmt::format("<#00ff00>+{}</color>", plan[0].CountToAdd));
    // Both numbers are the maximum, because with the planned units added the truck would be full.
    EXPECT_EQ(
        row._textRetainedCount->Text(),
        fmt::format("<#00ff00>{}</color>/{}", plan[0].MaxCountForAll(), plan[0].MaxCountForAll()));
    const float total = PlannedTotal();
    ASSERT_GT(total, 0);
    // The total has to be affordable, or the restock would open the loan dialog instead of paying.
    ASSERT_LE(total, Money());
    EXPECT_EQ(page._btnRestockFoodTruck->Description1(),
              fmt::format("{}: <#00ff00>{}</color>", Localized("TextTotalSum"),
                          AfxGlobal::PriceToString(total, false, true, true)));

    const float money = Money();
    Restock();
    EXPECT_FLOAT_EQ(Money(), AfxGlobal::RoundMoney(money - total));
    EXPECT_EQ(moneyChanges.size(), 1u);
    EXPECT_FLOAT_EQ(IngredientExpense(), total);
    ASSERT_EQ(recorder->tasks.size(), 1u);
    EXPECT_EQ(recorder->tasks[0].first, KQTask::GarageTask_FillIngredient);
    EXPECT_TRUE(Shown<KQPfUIDialogLoanFromBank>().empty());

    // The plan starts afresh with nothing to add, and the stock is there after a relaunch.
    for (const KQFillIngredientInfo& info : Plan())
        EXPECT_EQ(info.CountToAdd, 0);
    EXPECT_FALSE(page._btnRestockFoodTruck->GetEnabled());
    // The copy made before the purchase supplies the maximums, so this compares the saved stock
    // with the original promise.
    Relaunch();
    for (const KQFillIngredientInfo& info : plan)
        EXPECT_EQ(Held(info.IngredientType), info.MaxCountForAll())
            << EnumName(info.IngredientType);
}

TEST_F(StockUpTest, FillsTheMachinesFirstAndTheStorageWithTheRest) {
    const KQType ingredient =
        KQPfUIGarageMenuAppPageStockUp::_GetAllIngredientTypesFor(kTruck).front();
    // Taken before the stock is changed; its maximums stay valid as expected values because they
    // do not depend on what is held.
    const auto before = *KQPfUIGarageMenuAppPageStockUp::_GetIngredientFillInfo(kTruck, ingredient);
    // With exactly one machine and one storage, the first entry of each list stands for the whole
    // room.
    ASSERT_EQ(before.FillMachines.size(), 1u);
    ASSERT_EQ(before.FillIngredientStorages.size(), 1u);
    const KQType machine = before.FillMachines[0].FillTargetType;
    const KQType storage = before.FillIngredientStorages[0].FillTargetType;
    // Empty both, then leave 3 in the machine and 2 in the storage.
    ArchiveFoodTruckWrapper& truck = Truck();
    // Pops until nothing is left, which the call reports as false.
    while (truck.StockMachine().PopupIngredient(machine, KQCookingStatus::Raw, ingredient, false)) {
    }
    truck.IngredientsStorage().RemoveIngredientInStorage(
        storage, ingredient, truck.IngredientsStorage().Util_GetAllIngredientCount(ingredient),
        false);
    truck.StockMachine().PushIngredient(machine, KQCookingStatus::Raw, ingredient, 3, false);
    truck.IngredientsStorage().AddIngredientInStorage(storage, ingredient, 2, false);

    OpenStockUp();
    // Clears the planned additions, not the 5 units held, so the presses below count up from zero.
    TapOn(Page()._btnEmptyAllIngredient);
    Row& row = RowOf(ingredient);
    // Presses one time more than the machine has room for. If it holds 10, the room is 7 and 8
    // presses give 5 + 7 + 1 = 13 in the label: 10 end up in the machine and 2 + 1 = 3 in the
    // storage.
    const int machineRoom = before.FillMachines[0].MaximumCount - 3;
    for (int press = 0; press < machineRoom + 1; ++press)
        TapOn(row._btnPlus);
    EXPECT_EQ(row._textRetainedCount->Text(),
              fmt::format("<#ffff00>{}</color>/{}", 5 + machineRoom + 1, before.MaxCountForAll()));
    Restock();
    EXPECT_EQ(truck.StockMachine().GetIngredientCount(machine, KQCookingStatus::Raw, ingredient),
              before.FillMachines[0].MaximumCount);
    EXPECT_EQ(truck.IngredientsStorage().Util_GetAllIngredientCount(ingredient), 3);
}

TEST_F(StockUpTest, PlusStopsAtFullAndMinusAtNothing) {
    OpenStockUp();
    const KQType ingredient = Plan().front().IngredientType;
    Row& row = RowOf(ingredient);
    const int full = Plan().front().CountToAdd;
    // The fresh plan is already full, so plus changes nothing.
    TapOn(row._btnPlus);
    EXPECT_EQ(Plan().front().CountToAdd, full);
    EXPECT_FALSE(row._btnPlus->GetEnabled());

    TapOn(row._btnMinus);
    EXPECT_EQ(Plan().front().CountToAdd, full - 1);
    // One unit below full is enough to clear the row's check mark.
    EXPECT_FALSE(row.GetChecked());
    TapOn(Page()._btnEmptyAllIngredient);
    // Minus at zero must stay at zero and not plan a negative amount.
    TapOn(row._btnMinus);
    EXPECT_EQ(Plan().front().CountToAdd, 0);
    EXPECT_FALSE(Page()._btnRestockFoodTruck->GetEnabled());
    EXPECT_EQ(row._textCountToAdd->Text(), "<#808080>+0</color>");

    TapOn(Page()._btnFillAllIngredient);
    for (const KQFillIngredientInfo& info : Plan())
        EXPECT_EQ(info.CountToAdd, info.FreeRoom());
}

TEST_F(StockUpTest, TheAllTrucksOptionListsEveryOwnedTruckAndIsKept) {
    // The option is stored in the archives, so it is set off here for a known start.
    Archives().Option().SetFillAllTruckAtOnce(false);
    Archives().GlobalItems().AddRetainedFoodTruckType(kSecondTruck, false);
    // Gives the new truck machines and storage, without which it would have no room to fill.
    Truck(kSecondTruck).Util_TryToProvideInitialMachineAndStorage(false);
    KQPfUIGarageMenuAppPageStockUp& page = OpenStockUp();
    // Reads the headings afresh at each call, so the same check works before and after the option
    // is switched.
    const auto headings = [&] {
        std::vector<KQFoodTruckType> trucks;
        for (const auto& item : page.AllListItems())
            if (item.IsSeparator)
                trucks.push_back(item.FoodTruckType);
        return trucks;
    };
    EXPECT_EQ(headings(), std::vector{kTruck});

    TapOn(page._checkAllTruck);
    EXPECT_TRUE(Archives().Option().FillAllTruckAtOnce());
    EXPECT_EQ(headings(), (std::vector{kTruck, kSecondTruck}));
    const float total = PlannedTotal();
    // Exactly enough for both trucks together, so the restock must leave zero and open no loan.
    Archives().Items().SetMoney(total);
    Restock();
    EXPECT_FLOAT_EQ(Money(), 0);
    EXPECT_GT(IngredientExpense(kSecondTruck), 0);
    // The cost is split between the trucks' own reports, and the two parts must add up to the one
    // payment.
    EXPECT_FLOAT_EQ(IngredientExpense() + IngredientExpense(kSecondTruck), total);

    TapOn(page._checkAllTruck);
    EXPECT_EQ(headings(), std::vector{kTruck});
    EXPECT_FALSE(Archives().Option().FillAllTruckAtOnce());
}

TEST_F(StockUpTest, TheRestockTaskPointsAtFillAllAndThenAtRestock) {
    OpenStockUp();
    // True only if a single hand is shown and its fingertip lies on the given button, so a
    // leftover second hand fails as well.
    const auto handOn = [](const Ref<KQPfUISimpleButton>& button) {
        const auto hands = Shown<KQPfUITutorialTap>();
        return hands.size() == 1 &&
               FingertipIsOn(hands[0]->_moveObject->Position(), button->GetNode());
    };
    const KQStaticTaskInfoData& task = *Tables().TaskInfoGarage.TaskOf(0);
    ASSERT_EQ(task.TaskType, KQTask::GarageTask_FillIngredient);

    // A fresh plan fills every tray already.
    app->TryToShowCurrentTaskTutorial(task);
    Settle();
    EXPECT_TRUE(handOn(Page()._btnRestockFoodTruck));

    TapOn(Page()._btnEmptyAllIngredient);
    app->TryToShowCurrentTaskTutorial(task);
    Settle();
    EXPECT_TRUE(handOn(Page()._btnFillAllIngredient));
    // No new request for the hint is made here: filling the plan must by itself move the hand on
    // to restock.
    TapOn(Page()._btnFillAllIngredient);
    EXPECT_TRUE(handOn(Page()._btnRestockFoodTruck));
    // Hiding the page must take the hand away with it.
    app->HidePage(0);
    Settle();
    EXPECT_TRUE(Shown<KQPfUITutorialTap>().empty());
}

// Prices of 0.8 and 1.7 a unit add up in floats to a shade over their cents.
TEST_F(StockUpTest, MoneyThatEqualsTheTotalToTheCentPaysIt) {
    OpenStockUp();
    // The first pass plans 12 units of two ingredients; the second, marked by 0, fills everything
    // that is still free.
    for (const int units : {12, 0}) {
        TapOn(Page()._btnEmptyAllIngredient);
        if (units == 0)
            TapOn(Page()._btnFillAllIngredient);
        // Unit prices are rounded to whole cents before multiplying, so no float error builds up.
        // At 0.8 and 1.7, twelve of each make 960 + 2040 = 3000 cents, or 30.
        double cents = 0;
        // The first two, as a bun and a sausage.
        const std::vector<KQFillIngredientInfo> plan = Plan();
        // In the second pass the span is empty, so no plus is pressed and the filled plan stands.
        for (const KQFillIngredientInfo& info : std::span(plan).first(units ? 2 : 0)) {
            Row& row = RowOf(info.IngredientType);
            for (int press = 0; press < units && press < info.FreeRoom(); ++press)
                TapOn(row._btnPlus);
        }
        for (const KQFillIngredientInfo& info : Plan())
            cents += std::round(double(info.UnitPrice) * 100) * info.CountToAdd;
        const auto total = float(cents / 100);
        Archives().Items().SetMoney(total);
        // Clears the first pass's expense and money effects, so that the checks below see one
        // purchase.
        Archives().DailyReport().ResetData(false);
        moneyChanges.clear();
        // Shows the new money while keeping the plan; the green price means that the sum is seen
        // as enough.
        Page().RefreshPage(true, Value(kTruck));
        EXPECT_NE(Page()._btnRestockFoodTruck->Description1().find("<#00ff00>"), std::string::npos)
            << total;

        Restock();
        EXPECT_TRUE(Shown<KQPfUIDialogLoanFromBank>().empty()) << total;
        // Compared exactly, not nearly: a remainder below a cent would be a failure here.
        EXPECT_EQ(Money(), 0) << total;
        EXPECT_EQ(IngredientExpense(), total);
        EXPECT_EQ(moneyChanges, std::vector<float>{-total});
        // Starts a new plan from the stock just bought, ready for the next pass.
        Page().ReBuildAll();
        Settle();
    }
}

/// Money against the planned total, and how the player answers the loan's offer.
struct ShortCase {
    const char* name;
    float moneyBelowTotal;  ///< Or, with `fixedMoney`, the money itself.
    bool fixedMoney;
    enum Answer { Loan, Video, Close } answer;
    /// What is left, from the total; NaN for "as it was".
    float (*moneyAfter)(float total);
};

// Adds the case as a parameter while keeping the helpers and the money listener of the base
// fixture.
class StockUpShortOfMoneyTest : public StockUpTest,
                                public testing::WithParamInterface<ShortCase> {};

TEST_P(StockUpShortOfMoneyTest, OffersALoanOrAVideo) {
    const ShortCase& test = GetParam();
    // Only the video cases need a loaded ad; waiting before the page is opened has the reward
    // ready when its button is tapped.
    if (test.answer == ShortCase::Video)
        ASSERT_TRUE(RunUntil([] { return Hub().AD->IsRewardLoaded(); }));
    OpenStockUp();
    const float total = PlannedTotal();
    const std::vector<KQFillIngredientInfo> plan = Plan();
    // Most cases depend on the total, such as 20 below it; the cases in debt give the money
    // outright.
    const float money = test.fixedMoney ? test.moneyBelowTotal : total - test.moneyBelowTotal;
    Archives().Items().SetMoney(money);
    // The page has to be built again to notice the lower money. The stock is untouched, so the
    // total stays the same, as the dialog's price confirms.
    Page().ReBuildAll();
    EXPECT_NE(Page()._btnRestockFoodTruck->Description1().find("<#ff0000>"), std::string::npos);

    Restock();
    auto& loan = The<KQPfUIDialogLoanFromBank>();
    EXPECT_FLOAT_EQ(loan.TotalPrice(), total);
    // A video takes what there is: its button names it, unless there is nothing.
    EXPECT_EQ(loan._btnFillWithRV->MainTitle(),
              money > 0 ? "Fill for " + dialogs::PriceText(money) : "Fill free");
    // Nothing may be stocked while the offer is still open.
    EXPECT_EQ(Held(plan[0].IngredientType), plan[0].RetainedCountForAll());
    switch (test.answer) {
    case ShortCase::Loan: TapOn(loan._btnFillWithLoan); break;
    case ShortCase::Video:
        TapOn(loan._btnFillWithRV);
        // Gives the video time to finish and hand out its reward before the results are checked.
        RunFor(8);
        break;
    case ShortCase::Close: TapOn(loan._btnExit); break;
    }
    EXPECT_TRUE(Shown<KQPfUIDialogLoanFromBank>().empty());

    const float expected = test.moneyAfter(total);
    // NaN is not equal even to itself, so the marker has to be tested with isnan and not by
    // comparison.
    if (std::isnan(expected)) {
        EXPECT_FLOAT_EQ(Money(), money);
        EXPECT_TRUE(moneyChanges.empty());
        // Unchanged money goes with no reported task, even for the video in debt, which does fill
        // the truck.
        EXPECT_TRUE(recorder->tasks.empty());
    } else {
        // The tolerance is slightly over half a cent, which allows for rounding to cents.
        EXPECT_NEAR(Money(), expected, 0.006f);
        EXPECT_EQ(moneyChanges.size(), 1u);
        EXPECT_EQ(recorder->tasks.size(), 1u);
    }
    const bool filled = test.answer != ShortCase::Close;
    // The report books the full price however it was paid, even when a video covered part or all
    // of it. A closed offer books nothing.
    EXPECT_FLOAT_EQ(IngredientExpense(), filled ? total : 0);
    for (const KQFillIngredientInfo& info : plan)
        EXPECT_EQ(Held(info.IngredientType),
                  filled ? info.MaxCountForAll() : info.RetainedCountForAll());
}

constexpr float kUnchanged = std::numeric_limits<float>::quiet_NaN();

// In the loan cases, a fifth of the missing sum is added. Being 20 short costs 20 + 4, which
// leaves -24. In debt, a total of 100 with -24 in hand misses 124, so the fee is 24.8 and the
// money ends at -24 - 124.8 = -148.8. The names become part of the test names, so they must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, StockUpShortOfMoneyTest,
    testing::Values(
        // 20 short: pay back 24.
        ShortCase{"Loan", 20, false, ShortCase::Loan, [](float) { return -24.0f; }},
        ShortCase{"Video", 20, false, ShortCase::Video, [](float) { return 0.0f; }},
        ShortCase{"Closed", 20, false, ShortCase::Close, [](float) { return kUnchanged; }},
        // Already in debt: the whole total is borrowed, with the debt on top.
        ShortCase{"LoanInDebt", -24, true, ShortCase::Loan,
                  [](float total) { return -24 - (total + 0.2f * (total + 24)); }},
        // A video pays with what is there, and there is nothing.
        ShortCase{"VideoInDebt", -24, true, ShortCase::Video, [](float) { return kUnchanged; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
