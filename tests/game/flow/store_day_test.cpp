/*
 * Drives whole store days through the real scenes and dialogs, and checks what the player sees
 * against what the saves hold. Most tests first shape the archives (day, hour, orders, hires,
 * tasks), then start or resume the day, press buttons as a player would, and compare wallet,
 * counters, staff and boxes. The archives are the state that all tests work through, so the order
 * matters: what is saved before the day starts is what the store is built from. Later tests
 * relaunch the game or make its writes fail part-way, to show that payments and refunds happen
 * exactly once or not at all.
 */
#include "content/models/store/branch_plan.h"
#include "engine/camera/camera_brain.h"
#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/catalog/menu_type_list.h"
#include "game/core/events.h"
#include "game/core/money.h"
#include "game/core/my_helper.h"
#include "game/core/object_pool.h"
#include "game/core/wallet.h"
#include "game/dialogs/close_branch.h"
#include "game/dialogs/daily_report.h"
#include "game/dialogs/kitchen/video_offers.h"
#include "game/dialogs/store_level_upgraded.h"
#include "game/effects/floating_numbers.h"
#include "game/flow/store_day/restoration.h"
#include "game/garage/controller_garage.h"
#include "game/garage/garage_menu_app.h"
#include "game/kitchen/boxes/ad_container_box.h"
#include "game/kitchen/boxes/container_box.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/tip_box.h"
#include "game/kitchen/front/trash_can_base.h"
#include "game/level_mode/menus.h"
#include "game/order_app/order_app.h"
#include "game/people/customer.h"
#include "game/store/city/city.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/menu_garage_main.h"
#include "game/ui/hud/next_task.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/kit/buttons/start_selling_button.h"
#include "game/ui/kit/money_counter.h"
#include "game/ui/kit/popups/ask_yes_no.h"
#include "game/ui/kit/popups/scene_fade.h"
#include "game/ui/tutorial/overlays.h"
#include "game/ui/tutorial/target_indicators.h"
#include "game/ui/tutorial/tutorial_base.h"
#include "tests/support/purchase_kills.h"
#include "tests/support/store_test.h"
#include "tools/robot/prepared_saves.h"

#include <gmock/gmock.h>

namespace {

// The day clock counts in seconds, while the tests speak in hours: 16 becomes 57600.
constexpr float kHour = 3600;
constexpr KQType kServeTable = KQType::MenuServeTable_Front;

class StoreDayTest : public StoreTest {
protected:
    StoreDayTest() { SkipGuidance(); }

    // Writes the hour into the archive and leaves the running clock alone. A test has to start or
    // resume a day after this call before Hour() can reflect it.
    static void SetSavedHour(float hour) {
        Archives().DayAndNight().SetElapsedSeconds(hour * kHour, true);
    }
    // Reads the running clock, not the saved one. It moves on while frames run, which is why the
    // tests compare it with a tolerance of 0.05 hours, or three minutes.
    static float Hour() { return GameManager().DayAndNight().GetCurrentSeconds() / kHour; }

    // Records a waiting order with its payment but leaves the wallet as it is, so a refund later
    // shows up as a plain loss of the `paid` amounts. The order asks for the first menu that the
    // truck has acquired, so the truck must have at least one. The returned id lets a test mark
    // the order as handled or remove it.
    static uint64_t AddPaidOrder(float paid) {
        const uint64_t id = Archives().ID().GetNextCustomerOrderID();
        TruckRecords().CustomerWaitingMenu().AddCustomerWaitingMenu(
            kServeTable, id, Archives().ID().GetNextCustomerID(), KQCustomerType::Customer1, paid,
            0, 0, kFirstTruck, {Archives().Util_GetAllAcquiredMenus(kFirstTruck).front()}, true);
        return id;
    }

    // Draws the id before hiring, since the hire is made under it and the caller needs it to look
    // the person up later. The two kinds of hire use different crew types. No truck is assigned
    // here: a test that needs the hire at a particular truck does that itself.
    static uint64_t HireCrew(bool permanently) {
        ArchiveGlobalStaff& staff = Archives().Staff();
        const uint64_t id = Archives().ID().GetNextStaffID();
        if (permanently)
            staff.HireStaffPermanantly(id, KQStaffType::FoodTruckCrew_1, true, true);
        else
            staff.HireStaffTemporarily(id, KQStaffType::FoodTruckCrew_2, true, true, true);
        return id;
    }

    // Lets a second pass before reading the button's position, so that a dialog opened by the step
    // before has time to settle. That second also advances the game. Nothing runs after the tap,
    // so effects that take frames need a RunFor or RunUntil in the caller.
    void Press(const KQPfUISimpleButton& button) {
        RunFor(1);
        Tap(Vec2(button.GetCenterPosition()));
    }

    /// Closes a day that earned something and leaves its report open; returns the energy it owes.
    int CloseOnTheReport() {
        Archives().DailyReport().AddIncomeForSales(kFirstTruck, 12.5f, true);
        Archives().DailyReport().AddCustomerCount(kFirstTruck, true);
        // With no paid order waiting, the first yes leads straight to the report. A test that has
        // added paid orders meets the refund question in between and cannot use this helper.
        Press(Hud().ButtonCloseBranch());
        Press(*GetScenes().Find<KQPfUIDialogQueryCloseBranch>()->_btnYes);
        const auto* report = GetScenes().Find<KQPfUIDailyReport>();
        // The -1 stands for a report that did not open, so a caller's check for more than zero
        // fails in that case as well as when no energy is owed.
        return report ? report->StarEnergy() : -1;
    }
};

// The second day's card that shows the phone waits until the loading screen's look has faded from
// the store: shown sooner, it would be read through it.
TEST_F(StoreDayTest, TheDaysFirstCardWaitsForTheLoadingScreenToClear) {
    // The card belongs to the second day, and adding -1 lowers its shown count by one, so that it
    // is due again when the scene loads.
    Archives().DayAndNight().SetCurrentDay(2, true);
    Archives().Tutorial().AddTutorialShowCountForTutorialID(TutorialID::MenuButton_OrderApp, -1,
                                                            true);
    KQSceneManager::LoadPlay();
    ASSERT_TRUE(RunUntil([] { return GetScenes().Find<KQPfUITutorialMenuButton>() != nullptr; }));
    // Checked on the very frame the card is first found. Every fade must be fully transparent by
    // then; one that is already gone counts as cleared.
    for (const KQPfUISceneFadeInOut* fade : GetScenes().FindAll<KQPfUISceneFadeInOut>())
        EXPECT_EQ(fade->_imgFade->GetColor().a, 0) << "the card shows through the fade";
}

TEST_F(StoreDayTest, TheClockComesBackWithinTheOpeningHours) {
    const KQStaticDataStoreOption& option = Tables().StoreOption;
    // Saved hour and expected hour: 2 is before opening and is raised to the opening hour, 13 lies
    // within the day and stays, 23 is past closing and is lowered to the closing hour.
    const std::pair<float, int> cases[] = {
        {2, option.OpeningHour}, {13, 13}, {23, option.ClosingHour}};
    for (const auto [saved, restored] : cases) {
        SetSavedHour(saved);
        ResumeDay();
        EXPECT_NEAR(Hour(), float(restored), 0.05f);
    }
}

TEST_F(StoreDayTest, AKilledDayResumesWithItsBoxesStaffAndWaitingCustomers) {
    const uint64_t crew = HireCrew(true);
    StartDay();
    GameManager().Order().AddNewOrder(KQType::Table_TableAnd2Chair_1, 2);
    // The ordered boxes take some frames to arrive. Resuming before both are there would test a
    // day with fewer boxes.
    ASSERT_TRUE(RunUntil([] { return GameManager().Stock().ContainerBox_GetAll().size() == 2; }));
    const uint64_t order = AddPaidOrder(5);

    ResumeDay();
    EXPECT_EQ(GameManager().Stock().ContainerBox_GetAll().size(), 2u);
    // The order was put into the archive alone, with no customer walking in the store. The one
    // found here was therefore made by the resume, and its order id ties it to the saved record.
    const auto waiting = GameManager().Customer().GetAllCustomers();
    ASSERT_EQ(waiting.size(), 1u);
    EXPECT_EQ(waiting.front()->CurrentCustomerOrderID(), order);
    // Staff may turn up some frames after the resume, so this waits, where the boxes and customers
    // are expected at once.
    EXPECT_TRUE(RunUntil([&] { return GameManager().Staff().FindStaff(crew); }));
}

TEST_F(StoreDayTest, AHireWithMinutesLeftDoesNotComeBack) {
    // Four minutes left is too little and the hire is dropped; seven minutes is enough and it
    // stays. The limit lies somewhere between the two.
    for (const auto [secondsLeft, stays] : {std::pair{240.0f, false}, {420.0f, true}}) {
        // The hire is dated by the running clock, so that is set to nine first. The saved hour is
        // then counted from the same nine.
        GameManager().DayAndNight().ResetElapsedSecondsWith(9 * kHour);
        const uint64_t id = HireCrew(false);
        const float duration = Archives().Staff().GetTemporarilyStaffHiredDuration(id);
        // Puts the saved clock `secondsLeft` before the hire runs out. For a hire of one hour with
        // 240 seconds left, that is 9 + 3360 / 3600, or about 9.93 hours.
        SetSavedHour(9 + (duration - secondsLeft) / kHour);
        restoration::RemoveTemporaryHiredStaff();
        EXPECT_EQ(Archives().Staff().IsStaffHired(id), stays);
    }
}

TEST_F(StoreDayTest, AStoreServiceIsOfferedToTheTrucksAndChangesNothingInThem) {
    ASSERT_TRUE(
        TruckRecords().GlobalData().StoreService_SetOpened(KQStoreServiceType::Delivery, true));
    StartDay();
    // Takes the content of each entry in the save folder by file name. Comparing two such maps
    // reveals a changed file as well as one that was added or removed.
    const auto saved = [] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(GetPlatform().SaveFolder()))
            files[entry.path().filename().string()] = files::Read(entry.path()).value_or("");
        return files;
    };
    const auto before = saved();
    const auto machines = Truck().Machine_GetAll(true).size();

    // True means that there was a truck to offer the service to, not that the truck took it: the
    // next check shows the truck turning the same service down.
    EXPECT_TRUE(restoration::OpenSavedStoreServices());
    EXPECT_FALSE(Truck().StoreService_Open(KQStoreServiceType::Delivery, true));
    // The order app's own event takes another path to the trucks, and it too must leave the
    // machines and the save files as they were.
    Day().InvokeOnCityChangedByOrderApp(nullptr, KQCityChangeEventType::StoreService_Opened,
                                        KQStoreServiceType::Delivery, {}, {});
    EXPECT_EQ(Truck().Machine_GetAll(true).size(), machines);
    EXPECT_TRUE(TruckRecords().GlobalData().StoreService_IsOpened(KQStoreServiceType::Delivery));
    EXPECT_EQ(saved(), before);

    // With every truck unassigned there is nobody left to offer the service to, and the same call
    // gives false although the service is still recorded as opened.
    for (const KQFoodTruckType type : Archives().GlobalItems().GetAllAssignedFoodTruck().Keys())
        Archives().GlobalItems().UnassignFoodTruck(type, false);
    EXPECT_FALSE(restoration::OpenSavedStoreServices());
}

TEST_F(StoreDayTest, TipJarsComeBackWithTheirTipsOnlyOnceTheStoreLevelHasUnlockedThem) {
    constexpr KQType kCounter = KQType::Counter_FrontDesk1;
    TruckRecords().TipBox().AddTip(kCounter, 7, true);
    const int unlock = Tables().TipBox.TipBoxUnlockStoreLevel;
    // The locked level comes first. The seven tips are added once, before the loop, so the second
    // round also proves that resuming with a hidden jar showing 0 did not wipe them from the
    // archive.
    for (const auto [level, shown] : {std::pair{unlock - 1, false}, {unlock, true}}) {
        Archives().Status().BusinessLevel_SetCurrentLevel(level, true);
        ResumeDay();
        const KQPfTipBox& jar = *Truck()._counterFront->_tipBox;
        EXPECT_EQ(jar.IsVisible(), shown);
        EXPECT_EQ(jar.GetCurrentTip(), shown ? 7 : 0);
    }
}

TEST_F(StoreDayTest, ABranchWithStockCannotCloseInTheMorning) {
    StartDay();
    // After opening at eight; noon is 12 PM on the clock.
    for (const auto& [hours, until] :
         {std::pair{6, "6 hours, until <#ffff00>2 PM"}, {4, "4 hours, until <#ffff00>12 PM"}}) {
        // The option is kept in seconds and is changed in the shared tables, so each round sets
        // its own value. Opening at eight plus 6 hours gives 2 PM, plus 4 gives 12 PM.
        KQStaticData::Instance()->StoreOption.MinimumOpeningTimeToCloseBranch = hours * 3600.0f;
        Press(Hud().ButtonCloseBranch());
        auto* why = GetScenes().Find<KQPfUIAskYesNo>();
        ASSERT_TRUE(why);
        EXPECT_THAT(why->_textMessage->Text(), testing::HasSubstr(until));
        EXPECT_FALSE(GetScenes().Find<KQPfUIDialogQueryCloseBranch>());
        // The refusal has to be gone before the next round, or Find could return this one with its
        // old text. The two frames let the removal take effect.
        why->DestroySelf();
        RunFrames(2);
    }
}

TEST_F(StoreDayTest, ClosingRefundsTheUnservedAndLeadsThroughTheGarageToTheNextDay) {
    // Late enough in the day for the branch to be allowed to close; in the morning the button
    // brings up a refusal instead.
    SetSavedHour(16);
    AddPaidOrder(12.5f);
    AddPaidOrder(7.5f);
    const float money = Archives().Items().Money();
    // Counted before the store day exists, as the baseline that the count must return to once the
    // garage has replaced the store.
    const int listeners = Events().ListenerCount();
    StartDay();
    const uint64_t temporary = HireCrew(false);

    Press(Hud().ButtonCloseBranch());
    Press(*GetScenes().Find<KQPfUIDialogQueryCloseBranch>()->_btnYes);
    // Agreeing to close is not yet agreeing to the refund: the money stays until the second
    // question is answered, and then 12.5 + 7.5 = 20 leaves the wallet.
    EXPECT_EQ(Archives().Items().Money(), money);
    Press(*GetScenes().Find<KQPfUIDialogConfirmCloseStoreWithRefund>()->_btnYes);
    EXPECT_EQ(Archives().Items().Money(), money - 20);
    EXPECT_FALSE(Archives().Staff().IsStaffHired(temporary));
    EXPECT_FALSE(Archives().GlobalItems().IsStartSellingBegun());
    // Closing does not turn the day. That happens when the report's button for the next day is
    // pressed, as the later check for day 2 shows.
    EXPECT_EQ(Archives().DayAndNight().GetCurrentDay(), 1);

    RunFor(8);
    // The garage's first visit introduces its task widget and the achievements.
    TryToCountTutorial(TutorialID::InitialIntroductionOnTapTaskScreen);
    TryToCountTutorial(TutorialID::MenuButton_Achievement);
    Press(*GetScenes().Find<KQPfUIDailyReport>()->_btnStartNextDay);
    ASSERT_TRUE(RunUntil([] { return GetScenes().CurrentName() == KQSceneManager::kGarage; }));
    RunFrames(2);
    EXPECT_EQ(Archives().DayAndNight().GetCurrentDay(), 2);
    EXPECT_EQ(TruckRecords().CustomerWaitingMenu().GetCountForCustomerWaitingMenuForAll(), 0);
    EXPECT_FALSE(GameState::Current().IsGamePlaying);

    // The garage's HUD listens for its own counters; nothing of the store day is left.
    KQPfUIMenuGarageMain* garageHud = GetScenes().Find<KQPfUIMenuGarageMain>();
    ASSERT_TRUE(garageHud);
    // Switching the node off takes the garage HUD's own listeners out of the count, so that any
    // surplus over the baseline would belong to the store day. It is switched on again because the
    // test goes on in the garage.
    garageHud->GetNode().SetActive(false);
    EXPECT_EQ(Events().ListenerCount(), listeners);
    garageHud->GetNode().SetActive(true);

    // The start button is of use only once the garage reports itself ready, so the press waits for
    // that and not just for the scene's name.
    ASSERT_TRUE(RunUntil([] {
        const auto* garage = GetScenes().Find<ControllerGameGarage>();
        return garage && garage->IsReadyToStart();
    }));
    Press(*GetScenes().Find<KQPfUIGarageMenuApp>()->_btnUIStartSelling->_button);
    ASSERT_TRUE(RunUntil([] { return GameState::Current().IsGamePlaying; }));
    EXPECT_NEAR(Hour(), float(Tables().StoreOption.OpeningHour), 0.05f);
    EXPECT_FALSE(GameManager().DayAndNight().IsTimeStoreClosed());
}

// The crew takes payments and serves while the question is open; the refund is what it shows when
// the player says yes, and the counter takes it there and then.
TEST_F(StoreDayTest, TheRefundQuestionNamesEveryPaidOrderAndClosingTakesWhatItShows) {
    SetSavedHour(16);
    AddPaidOrder(12.5f);
    // This order's food is already on the tray, yet it has not been handed over, so its payment
    // still belongs in the refund: 12.5 + 7.25 = 19.75 for two orders.
    TruckRecords().CustomerWaitingMenu().MenuServeTable_AddHandledOrderID(
        kServeTable, AddPaidOrder(7.25f), KQCustomerOrderType::ToGo, true);
    const float money = Archives().Items().Money();
    std::vector<float> figures;
    // Collects each amount that is announced as a money effect. The handler refers to the local
    // `figures` and its owner does not end with the test, so the Unlisten at the end is required:
    // a later broadcast would otherwise write into a vector that no longer exists.
    Events().Listen(events::kMoneyEarningEffect, Owner::Forever(),
                    [&](float change) { figures.push_back(change); });
    StartDay();
    Press(Hud().ButtonCloseBranch());
    Press(*GetScenes().Find<KQPfUIDialogQueryCloseBranch>()->_btnYes);
    auto& question = *GetScenes().Find<KQPfUIDialogConfirmCloseStoreWithRefund>();
    EXPECT_EQ(question.Shown(), (PendingRefund{2, 19.75f}));
    EXPECT_NE(question._textDescription2->Text().find("$19.75"), std::string::npos);

    // A new order while the question is open raises the total to 19.75 + 4.1 = 23.85, which the
    // question picks up by itself within two frames.
    AddPaidOrder(4.1f);
    RunFrames(2);
    EXPECT_EQ(question.Shown(), (PendingRefund{3, 23.85f}));
    RunFor(0.1f);
    EXPECT_GT(question._textDescription2->GetNode().LocalScale().x, 1) << "a new total swells";
    AddPaidOrder(1);
    // The handler is called directly, with no frame in between, so the question still shows 23.85
    // while 24.85 is owed. Such a yes only brings the figures up to date and takes no money; the
    // player has to agree again to the new total.
    question._btnYes->OnButtonClicked(*question._btnYes);
    EXPECT_EQ(question.Shown(), (PendingRefund{4, 24.85f})) << "a yes to what it did not show";
    EXPECT_EQ(Archives().Items().Money(), money);
    EXPECT_EQ(Hud().UIMoney().Money(), money);

    Press(*question._btnYes);
    EXPECT_EQ(Archives().Items().Money(), AfxGlobal::RoundMoney(money - 24.85f));
    EXPECT_EQ(Hud().UIMoney().Money(), Archives().Items().Money());
    // One single figure for the whole refund: neither the refused yes nor the separate orders may
    // announce an amount of their own.
    EXPECT_EQ(figures, std::vector<float>{-24.85f});
    Events().Unlisten(events::kMoneyEarningEffect, Owner::Forever());
}

// Behind the report, the store's next task would not be the one that the garage gives next.
TEST_F(StoreDayTest, TheNextStoreTaskWaitsForTheGarageBehindTheReport) {
    std::vector<KQStaticTaskInfoData>& tasks = KQStaticData::Instance()->TaskInfo._tasks;
    // Cuts the list at the task the player is on, keeping those already done so that the saved
    // index stays valid. The next task pushed therefore becomes the current one, whatever the
    // tables hold.
    tasks.resize(Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex());
    // Closing the day completes this task, which would bring the inventory task after it into the
    // HUD behind the report.
    tasks.push_back({.TaskType = KQTask::Task_CompleteBusinessDay, .TotalCount = 1});
    tasks.push_back({.TaskType = KQTask::Task_OrderInventory,
                     .TotalCount = 1,
                     .TargetInteractableType = KQType::Table_TableAnd2Chair_1});
    SetSavedHour(16);
    StartDay();
    ASSERT_TRUE(Hud().UINextTask()._pivot->IsActiveInHierarchy());
    // The garage must still have a task to give, since that is the case in which the store's next
    // one has to stay hidden.
    ASSERT_FALSE(Archives().PlayerTask().Garage_IsAllTaskCleared());
    CloseOnTheReport();
    ASSERT_TRUE(GetScenes().Find<KQPfUIDailyReport>());
    EXPECT_FALSE(Hud().UINextTask()._pivot->IsActiveInHierarchy());
}

TEST_F(StoreDayTest, AnOrderWhoseFoodLiesOnTheTrayIsOneToPickUp) {
    const auto toPickUp = [] {
        return KQTaskMyGameMain::_IsThereCustomerToPickUpMenu(kFirstTruck, &TruckRecords());
    };
    const uint64_t order = AddPaidOrder(5);
    EXPECT_FALSE(toPickUp());
    // Marking the order as handled is what turns a waiting customer into one who can pick up. Both
    // records are needed: waiting alone gives false above, and handled alone gives false at the
    // end.
    TruckRecords().CustomerWaitingMenu().MenuServeTable_AddHandledOrderID(
        kServeTable, order, KQCustomerOrderType::ToGo, false);
    EXPECT_TRUE(toPickUp());
    EXPECT_FALSE(
        KQTaskMyGameMain::_IsThereCustomerToPickUpMenu(KQFoodTruckType::None, &TruckRecords()));
    TruckRecords().CustomerWaitingMenu().RemoveCustomerWaitingMenu(kServeTable, order, false);
    EXPECT_FALSE(toPickUp()) << "a handled order that nobody waits for is none";
}

TEST_F(StoreDayTest, AnAppThatEndsOnTheDailyReportPaysItsStarsOnceAndBeginsTheNextDay) {
    SetSavedHour(16);
    StartDay();
    const int energy = Archives().Items().Energy();
    const int stars = CloseOnTheReport();
    ASSERT_GT(stars, 0);

    // The first launch pays the stars that the closed day still owes and moves to day 2. The
    // second must find nothing left to do: the same energy, the same day and no income carried
    // over.
    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        EXPECT_EQ(Archives().Items().Energy(), energy + stars);
        EXPECT_EQ(Archives().DayAndNight().GetCurrentDay(), 2);
        EXPECT_EQ(Archives().DailyReport().GetTotalIncome(kFirstTruck), 0);
        // The garage reads the clock for the hires' time left.
        EXPECT_EQ(Archives().DayAndNight().GetElapsedSeconds(),
                  float(Tables().StoreOption.OpeningHour) * kHour);
    }
    StartDay();
    EXPECT_NEAR(Hour(), float(Tables().StoreOption.OpeningHour), 0.05f);
}

TEST_F(StoreDayTest, AGameKilledWhileTheReportPaysItsStarsPaysThemExactlyOnce) {
    // Each round starts from the day that the round before ended on, so energy and day are read
    // anew and compared with this round's own start.
    for (int writesBeforeTheKill = 0; writesBeforeTheKill < 5; ++writesBeforeTheKill) {
        SetSavedHour(16);
        StartDay();
        const int energy = Archives().Items().Energy();
        const int day = Archives().DayAndNight().GetCurrentDay();
        const int stars = CloseOnTheReport();
        ASSERT_GT(stars, 0);
        RunFor(8);
        {
            // Makes file renames fail once the given number has gone through, from none up to
            // four. The object lives in its own block because the relaunch after it has to be able
            // to write again in order to finish the payment.
            const files::FailingWrites kill(files::WriteStep::Rename, writesBeforeTheKill);
            Press(*GetScenes().Find<KQPfUIDailyReport>()->_btnStartNextDay);
            RunFor(6);
        }
        Relaunch();
        EXPECT_EQ(Archives().Items().Energy(), energy + stars)
            << "killed after " << writesBeforeTheKill;
        EXPECT_EQ(Archives().DayAndNight().GetCurrentDay(), day + 1);
        EXPECT_FALSE(Archives().DayAndNight().DoesPlayerClickedCloseCafe());
    }
}

/// Takes the truck's raw units of that ingredient out of its trays and its storage, but `left`.
void TakeStockDownTo(KQType ingredient, int left) {
    ArchiveFoodTruckWrapper& truck =
        *Archives().FoodTruckDataOf(KQFoodTruckType::FoodTruck_HotDog1);
    // Counts trays and storage together. It is evaluated afresh at each use, so the steps below
    // can rely on it after every removal.
    const auto held = [&] {
        return truck.StockMachine().Util_GetAllIngredientCountInFoodTruck(ingredient, true, true,
                                                                          true) +
               truck.IngredientsStorage().Util_GetAllIngredientCount(ingredient);
    };
    const int inStorage = truck.IngredientsStorage().Util_GetAllIngredientCount(ingredient);
    // Storage is emptied first and the trays give the rest. With 10 in storage, 4 in trays and 3
    // to be left, min(10, 14 - 3) takes all 10, and one unit then comes off the trays. The truck
    // must hold at least `left` to begin with, as nothing is added here.
    truck.IngredientsStorage().RemoveIngredientInStorage(KQType::IngredientsStorage, ingredient,
                                                         std::min(inStorage, held() - left), true);
    // Each call takes one raw unit, and a false ends the loop for that machine, so the search
    // moves on to the next one instead of spinning on an empty tray.
    for (const KQType machine : truck.StockMachine().GetAllMachines().Keys())
        while (held() > left && truck.StockMachine().PopupIngredient(machine, KQCookingStatus::Raw,
                                                                     ingredient, true))
            ;
    ASSERT_EQ(held(), left);
}

TEST_F(StoreDayTest, ATruckRunningLowIsOfferedAFullBoxOfWhatItLacksForAVideo) {
    constexpr KQType kBun = KQType::Ingredient_HotDog_Bun;
    const auto gifts = [] {
        std::vector<KQType> shown;
        // Gifts that exist but are not visible are left out, since the test is about what the
        // player is offered.
        for (const KQPfADContainerBox* gift : GetScenes().FindAll<KQPfADContainerBox>())
            if (gift->IsVisible())
                shown.push_back(gift->ADProductType());
        return shown;
    };
    // Not on the first day, nor for what the truck never stocked, nor while it has plenty.
    for (const auto [day, buns, offered] : {std::tuple{2, 8, false}, {1, 3, false}, {2, 3, true}}) {
        Archives().DayAndNight().SetCurrentDay(day, true);
        SetSavedHour(9);
        TakeStockDownTo(kBun, buns);
        StartDay();
        RunFor(11);
        // The whole list is compared, so a gift of another ingredient, or a second one beside the
        // buns, fails as well.
        EXPECT_EQ(gifts(), offered ? std::vector{kBun} : std::vector<KQType>{})
            << "day " << day << " with " << buns << " buns";
    }
}

// The box that the last gift became stands on the gift's spot: the next waits until it has gone,
// or it would stand inside that box, under its sign.
TEST_F(StoreDayTest, NoGiftComesWhileABoxStandsOnItsSpot) {
    constexpr KQType kBun = KQType::Ingredient_HotDog_Bun;
    const Vec3 spot = branch_plan::PlanOf(KQCityType::City1).advertisedBox.position;
    Archives().DayAndNight().SetCurrentDay(2, true);
    SetSavedHour(9);
    TakeStockDownTo(kBun, 3);
    // Saved before the day starts, so that the store is built with this box standing exactly where
    // a gift would be placed. The low stock of buns would call for a gift otherwise.
    const uint64_t box = prepared::SaveBox(KQType::Ingredient_HotDog_Ketchup, spot);
    StartDay();
    RunFor(11);
    EXPECT_FALSE(GameManager().Stock().HasADContainerBoxInMap());

    // The box is moved three units aside and not removed: what holds the gift back is the occupied
    // spot, not the existence of a box.
    GameManager().Stock().FindContainerBoxFor(box)->GetNode().SetPosition(spot + Vec3{3, 0, 0});
    RunFor(11);
    EXPECT_TRUE(GameManager().Stock().HasADContainerBoxInMap());
}

TEST_F(StoreDayTest, TheStoreOpensCoveredWithoutShowingTheLevelMenu) {
    KQSceneManager::LoadPlay();
    RunFrames(1);
    const auto covered = [] {
        const auto* fade = GetScenes().Find<KQPfUISceneFadeInOut>();
        return fade && fade->_imgFade->GetColor().a > 0.9f;
    };
    EXPECT_TRUE(covered());
    // Looks at every frame until play begins, as a menu that shows for a single frame is already a
    // failure. The limit of 600 keeps a store that fails to open from hanging the test.
    for (int frame = 0; !GameState::Current().IsGamePlaying && frame < 600; ++frame) {
        EXPECT_FALSE(Controller().UI().MenuMain().GetNode().IsActiveInHierarchy()) << frame;
        RunFrames(1);
    }
}

TEST_F(StoreDayTest, TheViewBlendsToThePlayerInASecondWhileTheScreenIsStillCovered) {
    KQSceneManager::LoadPlay();
    // Stricter than a look at the first fade found: some fade must be in use and fully opaque, so
    // the start of the clearing already counts as uncovered.
    const auto covered = [] {
        for (const KQPfUISceneFadeInOut* fade : GetScenes().FindAll<KQPfUISceneFadeInOut>())
            if (fade->GetNode().IsActiveInHierarchy() && fade->_imgFade->Alpha() >= 1)
                return true;
        return false;
    };
    struct Sample {
        float elapsed;
        Vec3 position;
    };
    std::vector<Sample> blend;
    bool started = false;
    for (int frame = 0; frame < 600 && (!started || !blend.empty()); ++frame) {
        RunFrames(1);
        const Camera* camera = MyHelper::GetCamera();
        const CameraBrain* brain = camera ? camera->GetNode().Get<CameraBrain>() : nullptr;
        // Before the blend has begun this means waiting for a later frame; after it has begun, it
        // means that the blend is over and the sampling ends.
        if (!brain || !brain->IsBlending()) {
            if (started)
                break;
            continue;
        }
        started = true;
        EXPECT_TRUE(covered()) << "the view moves on screen at frame " << frame;
        const float before = blend.empty() ? 0 : blend.back().elapsed;
        // The elapsed time includes the frame just run, so the first sample stands at one frame's
        // length and not at zero.
        blend.push_back({before + Time::Delta(), camera->GetNode().Position()});
    }
    ASSERT_TRUE(started);
    EXPECT_TRUE(covered()) << "the blend ends after the screen has begun to clear";
    const Vec3 to = MyHelper::GetCamera()->GetNode().Position();
    // The frame that finished the blend was not sampled, because the brain no longer reported
    // blending. Its length is added here to get the full duration.
    const float last = blend.back().elapsed + Time::Delta();
    EXPECT_NEAR(last, 1, 0.02f);
    // The player stands at its start from the third frame on: from there the view keeps going
    // straight at it, as much nearer each frame as the frame is long.
    const float rate = Length(blend[3].position - to) / (1 - blend[3].elapsed);
    EXPECT_GT(rate, 0.5f) << "the blend starts where the player is";
    // The last sample is left out because its remaining time is close to zero, and dividing by
    // that would blow up the smallest rounding error.
    for (size_t index = 3; index + 1 < blend.size(); ++index)
        EXPECT_NEAR(Length(blend[index].position - to) / (1 - blend[index].elapsed), rate,
                    rate * 0.02f)
            << index;
    RunFor(1.5f);
    EXPECT_FALSE(covered());
}

TEST_F(StoreDayTest, ClosingAlsoSellsAtTheOtherBranches) {
    constexpr auto kAway = KQFoodTruckType::FoodTruck_HotDog2;
    ArchiveGlobalItems& items = Archives().GlobalItems();
    items.AddRetainedBranch(KQCityType::City2, true);
    items.AddRetainedFoodTruckType(kAway, true);
    // The other branch needs everything for a sale before the day closes: a kept city and truck,
    // the truck assigned there, its machines, one finished hot dog and a crew member working at
    // it.
    items.AssignFoodTruck(KQCityType::City2, 0, kAway, true);
    TruckRecords(kAway).Util_TryToProvideInitialMachineAndStorage(true);
    TruckRecords(kAway).StockMachine().CompletedMenu_Push(KQType::HotDogMachine_HotDogMachine_1, 0,
                                                          KQMenuType::HotDog_Classic, true);
    Archives().Staff().SetWorkingFoodTruckType(HireCrew(true), kAway, true);
    const float money = Archives().Items().Money();
    SetSavedHour(16);
    StartDay();

    Press(Hud().ButtonCloseBranch());
    Press(*GetScenes().Find<KQPfUIDialogQueryCloseBranch>()->_btnYes);
    const float price = Archives().FoodTruckMenuPrice().GetPriceOf(KQMenuType::HotDog_Classic);
    EXPECT_EQ(Archives().DailyReport().GetTotalIncome(kAway), price);
    // One finished menu gives one price, and it must reach both that truck's report and the common
    // wallet. No orders were paid in advance, so no refund lowers the sum.
    EXPECT_EQ(Archives().Items().Money(), money + price);
}

TEST_F(StoreDayTest, LeavingForTheMenuLeavesNothingOfTheDay) {
    const uint64_t crew = HireCrew(true);
    StartDay();
    GameManager().Order().AddNewOrder(KQType::Table_TableAnd2Chair_1, 1);
    RunFor(3);
    // Taken while the store still stands, to ask later whether its ground can still be walked on.
    const Vec3 start = Player().GetPosition();
    KQSceneManager::LoadMain();
    RunFrames(3);
    // Sent after the store has gone. A listener left over from the day would act on it with
    // objects that no longer exist.
    Events().Broadcast(events::kCustomerReceiveFood);
    EXPECT_FALSE(GameState::Current().IsGamePlaying);
    EXPECT_FALSE(GameManager().Staff().FindStaff(crew));
    EXPECT_TRUE(GameManager().Stock().ContainerBox_GetAll().empty());
    EXPECT_FALSE(Navigation::SamplePosition(start, 2));
}

TEST_F(StoreDayTest, TheSecondOrderRaisesTheLevelAndPaysForIt) {
    StartDay();
    const float money = Archives().Items().Money();
    const int energy = Archives().Items().Energy();
    Day().AddStoreExpByServing(KQWorkedBy::ByPlayer, 1);
    EXPECT_FALSE(GetScenes().Find<KQPfUIStoreLevelUpgraded>());
    // One serving by the player and one by the staff add up to the level, so both kinds of work
    // count alike. The level is saved at once, while its dialog may take up to five seconds to
    // open.
    Day().AddStoreExpByServing(KQWorkedBy::ByStaff, 1);
    EXPECT_EQ(Archives().Status().BusinessLevel_GetCurrentLevel(), 2);
    EXPECT_TRUE(RunUntil([] { return GetScenes().Find<KQPfUIStoreLevelUpgraded>(); }, 5));
    EXPECT_EQ(Archives().Items().Money(), money + Tables().StoreOption.RewardMoneyBase);
    EXPECT_EQ(Archives().Items().Energy(), energy + Tables().StoreOption.RewardEnergyBase);
}

// Saved with the level, the reward reaches the counters with GREAT, whatever else is earned while
// its dialog is up.
TEST_F(StoreDayTest, ALevelsRewardReachesTheCountersWhenItsDialogCloses) {
    StartDay();
    const float money = Archives().Items().Money();
    const int energy = Archives().Items().Energy();
    const KQStaticDataStoreOption& option = Tables().StoreOption;
    Day().AddStoreExpByServing(KQWorkedBy::ByPlayer, 2);
    // Money earned between the level and its dialog goes to the counter straight away. The wallet
    // then holds both sums, while the counter is behind by exactly the level's reward.
    ChangeMoneyWithEffect(3.5f);
    ASSERT_TRUE(RunUntil([] { return GetScenes().Find<KQPfUIStoreLevelUpgraded>(); }, 5));
    EXPECT_EQ(Archives().Items().Money(), money + 3.5f + option.RewardMoneyBase);
    EXPECT_EQ(Hud().UIMoney().Money(), money + 3.5f);
    EXPECT_EQ(Hud().UIEnergy().Money(), float(energy));

    Press(*GetScenes().Find<KQPfUIStoreLevelUpgraded>()->_btnOK);
    EXPECT_EQ(Hud().UIMoney().Money(), Archives().Items().Money());
    EXPECT_EQ(Hud().UIEnergy().Money(), float(energy + option.RewardEnergyBase));
}

// Raised by the crew's serving while the close question is open, a level's news is read before the
// garage, so that its reward is seen to come; over the report it would cover the day's figures.
TEST_F(StoreDayTest, ALevelUpThatWaitsAtClosingIsReadBeforeTheGarage) {
    SetSavedHour(16);
    StartDay();
    const auto levelUpShows = [] { return GetScenes().Find<KQPfUIStoreLevelUpgraded>(); };
    Press(Hud().ButtonCloseBranch());
    // The level is reached while the close question is already up, so its dialog is still waiting
    // when the store closes.
    Day().AddStoreExpByServing(KQWorkedBy::ByStaff, 2);
    Press(*GetScenes().Find<KQPfUIDialogQueryCloseBranch>()->_btnYes);
    RunFor(8);
    EXPECT_FALSE(levelUpShows());
    TryToCountTutorial(TutorialID::InitialIntroductionOnTapTaskScreen);
    TryToCountTutorial(TutorialID::MenuButton_Achievement);

    Press(*GetScenes().Find<KQPfUIDailyReport>()->_btnStartNextDay);
    ASSERT_TRUE(RunUntil(levelUpShows, 5));
    EXPECT_NE(GetScenes().CurrentName(), KQSceneManager::kGarage);
    Press(*GetScenes().Find<KQPfUIStoreLevelUpgraded>()->_btnOK);
    // Its reward floats at the store's counters before the garage takes the screen: over the
    // garage it would float where the store's counters were, on the phone.
    bool floatedInTheStore = false;
    // The condition runs over and over until the garage is there, and it doubles as the observer:
    // it remembers whether a figure was seen in the store and fails on one that is seen in the
    // garage.
    EXPECT_TRUE(RunUntil([&] {
        const bool inGarage = GetScenes().CurrentName() == KQSceneManager::kGarage;
        const bool floats = GetScenes().Find<KQPfUIEffectMoneyEarningText>() != nullptr;
        floatedInTheStore |= floats && !inGarage;
        EXPECT_FALSE(floats && inGarage) << "a figure of the store over the garage";
        return inGarage;
    }));
    EXPECT_TRUE(floatedInTheStore);
}

// Whoever the hire offer shows is whom it would hire: one hired from the phone while it is up is no
// longer its face.
TEST_F(StoreDayTest, TheHireOfferShowsWhoItWouldHire) {
    StartDay();
    ArchiveGlobalStaff& staff = Archives().Staff();
    const KQStaffType offered = staff.FoodTruckCrew_CandidateTypeToPurchase();
    Day().HireStaffByRV_SetStaffType(offered);
    const uint64_t id = Archives().ID().GetNextStaffID();
    // Hires the very type that the offer is showing, as the phone would. The truck is assigned
    // before the notification, so that the offer finds the finished hire when it chooses a new
    // face.
    staff.HireStaffTemporarily(id, offered, false, true, true);
    staff.SetWorkingFoodTruckType(id, kFirstTruck, true);
    Day().NotifyFoodTruckCrewAssigned(id);

    const KQStaffType next = staff.FoodTruckCrew_CandidateTypeToPurchase();
    EXPECT_NE(next, offered);
    EXPECT_EQ(Hud()._uiHireStaffByRV->_iconStaff->GetSprite(),
              Tables().StaffInfo.IconOfStaff(next));
}

// Set in the garage before the store's own task for it comes, on the fourth day, a price is not
// asked for again.
TEST_F(StoreDayTest, APriceSetBeforeItsTaskComesIsNotAskedForAgain) {
    constexpr KQMenuType kMenu = KQMenuType::HotDog_Classic;
    std::vector<KQStaticTaskInfoData>& tasks = KQStaticData::Instance()->TaskInfo._tasks;
    tasks.resize(Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex());
    tasks.push_back(
        {.TaskType = KQTask::Task_SetPriceOfMenuInApp, .TotalCount = 1, .TargetRecipeType = kMenu});
    // Saved before the day starts, so the task is already fulfilled when the store first looks at
    // it, and no later change of price is there to complete it.
    Archives().FoodTruckMenuPrice().SetPriceOf(kMenu, 5, true);
    StartDay();
    EXPECT_TRUE(Archives().PlayerTask().Play_IsAllTaskCleared());
}

TEST_F(StoreDayTest, AFullBoxCanBeThrownAwayOnlyOnceThereIsAPhone) {
    StartDay();
    GameManager().Order().AddNewOrder(KQType::Table_TableAnd2Chair_1, 1);
    RunFor(3);
    KQPfContainerBox* box = GameManager().Stock().ContainerBox_GetAll().at(0);
    const uint64_t id = box->ID();
    KQPfTrashCanBase* can = Day().City()->GetTrashCansForPlayer().at(0);
    // The case without a phone must come first: the box survives it and is used again, and the
    // second throw removes it for good.
    for (const bool hasPhone : {false, true}) {
        Controller().CurrentLevel()->UIOrderButton_Show(hasPhone);
        can->OnHandleThrowAway(can, box);
        RunFor(1);
        // The saved box and the one in the scene are checked together. If only one of them went,
        // the box would be lost or come back at the next launch.
        EXPECT_EQ(Archives().CurrentBranchData()->StockContainerBox().HasBoxItem(id), !hasPhone);
        EXPECT_EQ(GameManager().Stock().FindContainerBoxFor(id) != nullptr, !hasPhone);
    }
}

TEST_F(StoreDayTest, TheArrowMovesToTheCanThatTheLineLeadsTo) {
    std::vector<KQStaticTaskInfoData>& tasks = KQStaticData::Instance()->TaskInfo._tasks;
    tasks.resize(Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex());
    tasks.push_back({.TaskType = KQTask::Task_TrashEmptyContainerBox,
                     .TotalCount = 1,
                     .ShowPathToDestination = true});
    StartDay();
    const auto arrows = Day().GetNode().GetAllInChildren<KQPfTargetIndicator>();
    ASSERT_EQ(arrows.size(), 1U);
    const auto arrowIsOver = [&](const KQPfTrashCanBase& can) {
        return Distance(arrows[0]->Position(), can.GetIndicatorPoint().Position()) < 0.01f;
    };
    const auto& cans = Day().City()->GetTrashCansForPlayer();
    ASSERT_GE(cans.size(), 2U);
    const KQPfTrashCanBase& first =
        *GameManager().Stock().FindNearestTrashCan(Player().GetPosition(), true, false);
    // Picks a can other than the nearest one: the second if the nearest is the first in the list,
    // otherwise the first. It relies on there being at least two.
    const KQPfTrashCanBase& other = *cans[&first == &*cans[0] ? 1 : 0];
    EXPECT_TRUE(arrowIsOver(first));

    Player().SetPosition(other.GetStaffWorkingPoint().Position());
    GameManager().Order().AddNewOrder(KQType::Table_TableAnd2Chair_1, 1);
    RunFor(3);
    // Moving the player does not by itself say that a goal has changed. Picking up a box does, and
    // the can nearest to the player's new place is then the one to point at.
    Day().NotifyInteractableObjectPickedUp(*GameManager().Stock().ContainerBox_GetAll().at(0));
    EXPECT_TRUE(arrowIsOver(other));
}

TEST_F(StoreDayTest, LookingAtThePricesInThePhoneIsEnoughForThePriceTask) {
    std::vector<KQStaticTaskInfoData>& tasks = KQStaticData::Instance()->TaskInfo._tasks;
    tasks.resize(Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex());
    tasks.push_back({.TaskType = KQTask::Task_SetPriceOfMenuInApp, .TotalCount = 1});
    StartDay();
    // The management tab opens on another page than the prices.
    for (const auto [page, counts] : {std::pair{KQTabMenuItemType::None, false},
                                      std::pair{KQTabMenuItemType::Play_Manage_MenuPrice, true}}) {
        Day().LaunchOrderApp(KQTabMenuItemType::Play_Store);
        RunFor(1);
        auto& app = *GetScenes().Find<KQPfUIOrderApp>();
        app.SetActiveTabMenu(KQTabMenuItemType::Play_Manage, page);
        RunFor(1);
        Press(*app._btnExit);
        RunFor(1);
        EXPECT_EQ(Archives().PlayerTask().Play_IsAllTaskCleared(), counts);
    }
}

TEST_F(StoreDayTest, OneInvestorComesAfterNoonFromTheSecondDay) {
    const auto comes = [this] {
        // A false here means that a full 25 seconds went by without an investor, so the two
        // negative checks really take that long in game time.
        return RunUntil(
            [] { return GameManager().NPC().HasADStaffInMap(KQStaffType::ADStaff_Investor); }, 25);
    };
    SetSavedHour(12);
    StartDay();
    EXPECT_FALSE(comes());
    Archives().DayAndNight().SetCurrentDay(2, true);
    EXPECT_TRUE(comes());
    // Removing the investor frees the place, so that the last wait tests the limit of one and not
    // merely that somebody is still there.
    GameManager().NPC().RemoveInvestor();
    EXPECT_FALSE(comes());
}

TEST_F(StoreDayTest, AFinishedLevelPaysItsBonusOnceAndAFailedOneCanBeRetried) {
    using UIMode = ControllerUI::UIMode;
    StartDay();
    Day().ProcessTaskFail();
    ASSERT_TRUE(
        RunUntil([] { return Controller().UI().GetCurrentUIMode() == UIMode::PlayResultFail; }));
    EXPECT_EQ(Archives().Status().GetLevelFailCount(1), 1);

    Controller().OnButtonRetry();
    ASSERT_TRUE(RunUntil([] { return GameState::Current().IsGamePlaying; }));
    // A retry rebuilds the day, and the close button must be given its handler again, or the
    // player could not end the new one.
    EXPECT_TRUE(Hud().OnButtonCloseBranch);
    const float money = Archives().Items().Money();
    Day().ProcessTaskComplete();
    ASSERT_TRUE(
        RunUntil([] { return Controller().UI().GetCurrentUIMode() == UIMode::PlayResultSuccess; }));
    const float paid = Archives().Items().Money();
    EXPECT_GT(paid, money);
    // A second attempt to process the same success reports false and leaves the wallet at the
    // amount already paid.
    EXPECT_FALSE(Controller().ProcessSuccess());
    EXPECT_EQ(Archives().Items().Money(), paid);
}

using StartUpTest = StoreTest;

// Runs on the plain store fixture, without the skipped guidance of the store day tests. The saved
// selling flag alone decides between store and garage, and LoadSplash sends the player on from
// there.
TEST_F(StartUpTest, ALaunchGoesWhereThePlayerLeftOff) {
    for (const bool selling : {true, false}) {
        Archives().GlobalItems().SetStartSellingBegun(selling, true);
        Relaunch();
        KQSceneManager::LoadSplash();
        const auto scene = selling ? KQSceneManager::kPlay : KQSceneManager::kGarage;
        EXPECT_TRUE(RunUntil([&] { return GetScenes().CurrentName() == scene; }, 15));
        RunFor(1);
    }
}

TEST_F(StartUpTest, EverySceneLoadsCleanly) {
    const auto names = GetResources().List<SceneRecipe>();
    // A scene added to the resources has to be counted here too. The number also keeps an empty
    // list from passing as a loop with nothing to check.
    EXPECT_EQ(names.size(), 6u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        GetScenes().Load(name);
        RunFrames(2);
        EXPECT_EQ(GetScenes().CurrentName(), name);
        RunFor(1);
        // Taken inside the loop, so that a fault is reported under the name of the scene that
        // caused it.
        EXPECT_EQ(Faults().Take(), std::vector<std::string>{});
    }
}

/// What a day pays or takes back, killed after each of its writes: the player is left with what
/// they had before it, or with all of what it gives and takes.
class StoreKillTest : public PurchaseKills<StoreDayTest> {
protected:
    using Figures = std::tuple<int, float, int, int>;

    // Brings level, money, energy and waiting orders into one value, so that a half-saved mixture
    // of old and new differs from both valid outcomes.
    static Figures Read() {
        return {Archives().Status().BusinessLevel_GetCurrentLevel(), Archives().Items().Money(),
                Archives().Items().Energy(),
                TruckRecords().CustomerWaitingMenu().GetCountForCustomerWaitingMenuForAll()};
    }

    // Replays `act` from the same kept start with a growing number of writes let through. None
    // gives the state before, an unlimited number gives the whole effect, and every count in
    // between must match one of these two. `setUp` brings each replay to the point where `act`
    // begins.
    void ExpectWholeOrNone(const char* what, const Buy& setUp, const Buy& act) {
        KeepTheStart();
        const auto outcome = [&](int writes) {
            BuyFromTheStart(act, writes, setUp);
            return Read();
        };
        const Figures before = outcome(0);
        const Figures whole = outcome(INT32_MAX);
        // If the act changed nothing, each comparison below would hold without proving anything.
        ASSERT_NE(before, whole) << what;
        for (int writes = 1; writes <= 3 * kMostWrites; ++writes) {
            const Figures killed = outcome(writes);
            EXPECT_TRUE(killed == before || killed == whole)
                << what << " killed after " << writes << " writes: level, money, energy, orders "
                << testing::PrintToString(killed) << ", where before "
                << testing::PrintToString(before) << ", after " << testing::PrintToString(whole);
        }
    }
};

TEST_F(StoreKillTest, ALevelsRewardIsPaidWithTheLevel) {
    Archives().Status().BusinessLevel_SetCurrentLevel(2, true);
    // The experience is enough for at least one further level; otherwise before and after would be
    // equal and the check would stop.
    ExpectWholeOrNone(
        "a level", [this] { StartDay(); },
        [] { Day().AddStoreExpByServing(KQWorkedBy::ByPlayer, 500); });
}

TEST_F(StoreKillTest, ClosingRefundsTheUnservedOnce) {
    SetSavedHour(16);
    AddPaidOrder(12.5f);
    AddPaidOrder(7.5f);
    // The set-up goes as far as the open refund question and includes the second's pause that
    // Press would make. The act is then a bare tap on yes, so the writes being cut short are those
    // of the refund itself.
    ExpectWholeOrNone(
        "a closing",
        [this] {
            StartDay();
            Press(Hud().ButtonCloseBranch());
            Press(*GetScenes().Find<KQPfUIDialogQueryCloseBranch>()->_btnYes);
            RunFor(1);
        },
        [this] {
            Tap(Vec2(GetScenes()
                         .Find<KQPfUIDialogConfirmCloseStoreWithRefund>()
                         ->_btnYes->GetCenterPosition()));
        });
}

}  // namespace
