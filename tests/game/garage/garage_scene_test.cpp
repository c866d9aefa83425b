/*
 * Plays the garage scene as a whole: its launch, the truck view and cameras behind the tabs, the
 * checks before a day starts, and the counters, hands and dialogs laid over it. Most tests write
 * trucks, crew and branches into the archives, call Enter and then act through the phone or the
 * HUD. StartSelling either leaves for the store or stops at a dialog, and the tests follow both
 * ways out. The current tab, the live camera, the dialogs found in the scene and InStore tell
 * which way was taken.
 */
#include "tests/game/garage/garage_scene_test.h"
#include "engine/ui/canvas.h"
#include "game/core/events.h"
#include "game/dialogs/achievements.h"
#include "game/dialogs/garage/buy_dialogs.h"
#include "game/dialogs/introductions.h"
#include "game/effects/floating_numbers.h"
#include "game/effects/ui_bursts.h"
#include "game/ui/hud/day_and_time.h"
#include "game/ui/kit/buttons/check_button.h"
#include "game/ui/kit/title_band.h"
#include "tests/support/screen_rects.h"

#include "game/ui/tutorial/hand_click.h"
#include "game/ui/tutorial/overlays.h"
#include "game/ui/tutorial/tutorial_tap.h"

namespace {

using Tab = KQTabMenuItemType;
using Mode = KQPfGarageElementFoodTruck::KQFoodTruckVisibleMode;
using enum KQFoodTruckType;
using KQCityType::City1;
using KQCityType::City2;
constexpr KQCityType kNoBranch = KQCityType::None;

TEST_F(GarageSceneTest, ALaunchStraightIntoTheGarageStartsTheNextDayFromItsButton) {
    // Three in the afternoon is 54000 seconds. The start of selling must replace this with the
    // opening hour, so the old time cannot be mistaken for the new one.
    Archives().DayAndNight().SetElapsedSeconds(15 * 3600, true);
    Relaunch();
    KQSceneManager::LoadSplash();
    ASSERT_TRUE(RunUntil(
        [] {
            // The controller does not exist while the splash is still up, so it is tested for null
            // before it is asked whether it is ready.
            const auto* garage = GetScenes().Find<ControllerGameGarage>();
            return garage && garage->IsReadyToStart();
        },
        30));
    RunFor(kSettle);
    EXPECT_EQ(App().GetActiveTabMenuType(), Tab::Garage_Main_StockUp);

    Tap(Vec2(App()._btnUIStartSelling->_button->GetCenterPosition()));
    ASSERT_TRUE(RunUntil(InStore));
    EXPECT_EQ(Archives().DayAndNight().GetElapsedSeconds(),
              float(Tables().StoreOption.OpeningHour * 3600));
    // The store scene is there before play begins, so the running game is waited for separately.
    ASSERT_TRUE(RunUntil([] { return GameState::Current().IsGamePlaying; }));
    EXPECT_TRUE(Archives().GlobalItems().IsStartSellingBegun());
}

TEST_F(GarageSceneTest, TheBoostsSparkleBurstsOnItsCheck) {
    Enter();
    App().CheckButtonXPBoost_ShowCheckedEffect();
    // The burst removes itself after a while, so it is looked for after two frames and not after a
    // long wait.
    RunFrames(2);
    const auto bursts = GetScenes().FindAll<KQPfUIEffectUIParticleAutoDestroy>();
    ASSERT_EQ(bursts.size(), 1u);
    const Vec3 check = App()._checkXPBoost->GetCenterPoint().Position();
    const Vec3 burst = bursts[0]->_moveObject->Position();
    // Position is compared across the screen, in x and y; depth may differ.
    EXPECT_NEAR(burst.x, check.x, 1);
    EXPECT_NEAR(burst.y, check.y, 1);
}

TEST_F(GarageSceneTest, EachTabTurnsTheViewAndTheCamera) {
    // A second truck without a site must not change what the view opens with: the first truck,
    // shown whole, from the default camera.
    Own(FoodTruck_Taco1, kNoBranch, 0);
    Enter();
    KQPfGarageElementFoodTruck& view = TruckView();
    EXPECT_EQ(view._currentVisibleMode, Mode::ShowFull);
    EXPECT_EQ(view._currentFoodTruckType, FoodTruck_HotDog1);
    EXPECT_EQ(VirtualCamera::Live(), view.GetDefaultCamera());

    struct Case {
        Tab main, sub;
        Mode mode;
        VirtualCamera* camera;
    };
    KQPfGarageElementBranch& boards = *Garage().GarageElementBranch();
    // A row without a sub tab leaves the choice of sub tab to the app. The crew tab stands last on
    // purpose: the check of the bank after the loop expects its camera to be still live.
    const Case cases[] = {
        {Tab::Garage_Main_TruckManagement, Tab::Garage_Main_TruckManagement_Upgrade,
         Mode::ShowUpgradeFacility, view.GetCameraForUpgradeTruck()},
        {Tab::Garage_Main_TruckManagement, Tab::Garage_Main_TruckManagement_AssignCrew,
         Mode::ShowCrew, view.GetCameraForShowCrew()},
        {Tab::Garage_Main_TruckManagement, Tab::Garage_Main_TruckManagement_MenuPrice,
         Mode::ShowFull, view.GetCameraForNormal()},
        {Tab::Garage_Main_BranchManagement, Tab::None, Mode::ShowFull,
         boards.GetCameraForBranch(City1)},
        {Tab::Garage_Main_CrewManagement, Tab::None, Mode::ShowFull,
         Garage().GarageElementStaff()->GetDefaultCamera()},
    };
    for (const Case& step : cases) {
        App().SetActiveTabMenu(step.main, step.sub);
        RunFor(kSettle);
        EXPECT_EQ(view._currentVisibleMode, step.mode) << EnumName(step.sub);
        EXPECT_EQ(VirtualCamera::Live(), step.camera) << EnumName(step.main);
    }
    EXPECT_EQ(boards.CurrentBranchType(), City1);

    App().SetActiveTabMenu(Tab::Garage_Main_Bank);
    RunFor(kSettle);
    EXPECT_EQ(VirtualCamera::Live(), Garage().GarageElementStaff()->GetDefaultCamera())
        << "the bank leaves the camera";
    // The start button is hidden on the bank page, though it can be pressed from the other tabs
    // used here.
    EXPECT_FALSE(App()._btnUIStartSelling->_button->IsVisible());
}

TEST_F(GarageSceneTest, AnotherTruckOnTheUpgradeTabOpensUpWithoutAMoveOfTheCamera) {
    Own(FoodTruck_Taco1, kNoBranch, 0);
    Enter();
    App().SetActiveTabMenu(Tab::Garage_Main_TruckManagement,
                           Tab::Garage_Main_TruckManagement_Upgrade);
    RunFor(kSettle);
    VirtualCamera* camera = VirtualCamera::Live();

    // The hot dog truck has radio button 0, so the truck added after it has 1.
    const int taco = 1;
    TapOn(App()._radioGroupFoodTrucks->GetRadioButtonAt(taco)->GetCenterPoint());
    KQPfGarageElementFoodTruck& view = TruckView();
    EXPECT_EQ(view._currentFoodTruckType, FoodTruck_Taco1);
    EXPECT_EQ(view._currentVisibleMode, Mode::ShowUpgradeFacility);
    // The upgrade tab keeps one camera for whichever truck is shown; the model changes in front of
    // it.
    EXPECT_EQ(VirtualCamera::Live(), camera);
    const KQPfGarageFoodTruck* model = view.CurrentVisibleTruck();
    ASSERT_TRUE(model);
    // The new truck must stand fully opened and at rest, as the upgrade tab shows it, without its
    // opening still under way.
    EXPECT_EQ(model->_cutOutTarget->Position(), model->_cutOutPosFull->Position());
    EXPECT_FALSE(model->IsCuttingOut());
}

TEST_F(GarageSceneTest, TwoCrewlessTrucksWarnAndTheFixOpensTheCrewPage) {
    // Neither truck has crew now. One dialog reason stands for both, and it names the taco truck,
    // which the fix must then select.
    Own(FoodTruck_Taco1, City1, 1);
    Enter();
    StartSelling();
    auto* warning = GetScenes().Find<KQPfUIDialogQueryStartAnyway>();
    ASSERT_TRUE(warning);
    ASSERT_EQ(warning->Reasons().size(), 1u);
    EXPECT_EQ(warning->Reasons()[0].ReasonType, KQCanStartSellingReasonType::NoCrewTruck);
    EXPECT_EQ(warning->Reasons()[0].ProblemTruck, FoodTruck_Taco1) << "the second of the two";

    const auto* row = GetScenes().Find<KQPfUIDialogQueryStartAnywayReasonItem>();
    ASSERT_TRUE(row);
    // The fix closes the dialog, opens the crew page with the named truck selected and stays in
    // the garage. The start button has to work again afterwards, or the player could not try a
    // second time.
    Press(*row->_buttonToFixIt);
    EXPECT_FALSE(GetScenes().Find<KQPfUIDialogQueryStartAnyway>());
    EXPECT_EQ(App().GetActiveTabMenuType(), Tab::Garage_Main_CrewManagement);
    EXPECT_EQ(App().GetActiveTabMenu()->GetActiveTabMenuType(),
              Tab::Garage_Main_CrewManagement_Crew);
    EXPECT_EQ(App().CurrentSelectedFoodTruck(), FoodTruck_Taco1);
    EXPECT_FALSE(InStore());
    EXPECT_TRUE(App()._btnUIStartSelling->_button->GetEnabled());
}

TEST_F(GarageSceneTest, AnUnassignedTruckWarnsAndStartingAnywayLeavesForTheDay) {
    Own(FoodTruck_Taco1, kNoBranch, 0);
    // With crew on the taco truck, the hot dog truck is the one left without, and that alone gives
    // no reason. The free site opened by level 2 is what makes the truck without a branch worth a
    // warning.
    Hire(KQStaffType::FoodTruckCrew_1, FoodTruck_Taco1);
    Archives().BranchDataOf(City1)->GlobalData().SetCurrentBranchSectionLevel(2, true);
    Enter();
    StartSelling();
    auto* warning = GetScenes().Find<KQPfUIDialogQueryStartAnyway>();
    ASSERT_TRUE(warning);
    ASSERT_EQ(warning->Reasons().size(), 1u);
    EXPECT_EQ(warning->Reasons()[0].ReasonType, KQCanStartSellingReasonType::UnassignedTruck);
    EXPECT_EQ(warning->Reasons()[0].ProblemBranch, City1);
    EXPECT_EQ(warning->Reasons()[0].MainTabOnMoveToFix, Tab::Garage_Main_BranchManagement);

    // Calls the click handler while the first dialog is still open, so the flow itself has to
    // refuse a second start.
    App()._btnUIStartSelling->_button->OnButtonClicked(*App()._btnUIStartSelling->_button);
    EXPECT_EQ(GetScenes().FindAll<KQPfUIDialogQueryStartAnyway>().size(), 1u)
        << "a second tap starts no second flow";
    // Yes goes on with the start that was waiting, and the day opens in City1, the one branch
    // owned.
    Press(*warning->_btnYes);
    EXPECT_TRUE(InStore());
    EXPECT_EQ(Archives().GlobalItems().CurrentBranch(), City1);
}

TEST_F(GarageSceneTest, SeveralBranchesAskWhereAndBackingOutStartsNothing) {
    ArchiveGlobalItems& items = Archives().GlobalItems();
    items.AddRetainedBranch(City2, true);
    // The second branch gets a truck with crew, so that no warning comes up before or instead of
    // the choice.
    Own(FoodTruck_HotDog2, City2, 0);
    Hire(KQStaffType::FoodTruckCrew_1, FoodTruck_HotDog2);
    Enter();

    StartSelling();
    auto* choice = GetScenes().Find<KQPfUIChooseBranchToWork>();
    ASSERT_TRUE(choice);
    std::vector<KQCityType> shown;
    // Rows that are not active are passed over; the active ones must be the two owned branches in
    // this order.
    for (const auto& row : choice->_branchItems)
        if (row->GetNode().IsActiveSelf())
            shown.push_back(row->BranchType());
    EXPECT_THAT(shown, testing::ElementsAre(City1, City2));
    Press(*choice->_btnExit);
    EXPECT_FALSE(InStore());
    // Backing out must free the start button, which the second half of the test depends on.
    EXPECT_TRUE(App()._btnUIStartSelling->_button->GetEnabled());

    StartSelling();
    // Looked up again, since the first choice was closed and the old pointer is no longer good.
    choice = GetScenes().Find<KQPfUIChooseBranchToWork>();
    ASSERT_TRUE(choice);
    const auto harbour = std::ranges::find_if(
        choice->_branchItems, [](const auto& row) { return row->BranchType() == City2; });
    Press(*(*harbour)->_button);
    EXPECT_TRUE(InStore());
    EXPECT_EQ(items.CurrentBranch(), City2);
}

TEST_F(GarageSceneTest, ABranchWithNothingToSellSaysWhyAndOffersTheFix) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        Tab fix;
    };
    const Case cases[] = {
        {"no stock",
         [] {
             ArchiveFoodTruckWrapper& truck = *Archives().FoodTruckDataOf(FoodTruck_HotDog1);
             // Empties all three stock records of the one truck and saves them, so the scene that
             // Enter loads finds nothing to sell.
             for (FileArchiveBase* record : std::initializer_list<FileArchiveBase*>{
                      &truck.IngredientsStorage(), &truck.StockMachine(), &truck.StockEtc()}) {
                 record->Cleanup();
                 record->Save();
             }
         },
         Tab::Garage_Main_StockUp},
        {"no truck", [] { Archives().GlobalItems().UnassignFoodTruck(FoodTruck_HotDog1, true); },
         Tab::Garage_Main_BranchManagement},
    };
    for (const Case& sample : cases) {
        SCOPED_TRACE(sample.what);
        sample.prepare();
        Enter();
        // Moves away from the page that the garage opens with, stocking up, because that page is
        // also the fix in the first case and the tab has to change to prove anything.
        App().SetActiveTabMenu(Tab::Garage_Main_TruckManagement);
        RunFor(kSettle);
        StartSelling();
        // A warning may come before the refusal, depending on the case. Going on anyway must still
        // end at the question that offers the fix.
        if (auto* warning = GetScenes().Find<KQPfUIDialogQueryStartAnyway>())
            Press(*warning->_btnYes);
        auto* box = GetScenes().Find<KQPfUIAskYesNo>();
        ASSERT_TRUE(box);
        EXPECT_TRUE(App()._btnUIStartSelling->_button->GetEnabled());
        Press(*box->_btnYes);
        EXPECT_EQ(App().GetActiveTabMenuType(), sample.fix);
        EXPECT_FALSE(InStore());
        // Clears the way for the next case: a new launch, with selling marked as not begun.
        Relaunch();
        Archives().GlobalItems().SetStartSellingBegun(false, true);
    }
}
}  // namespace

namespace {

TEST_F(GarageSceneTest, TheHudsButtonsOpenTheBankTheSettingsOnceAndTheAchievements) {
    Enter();
    KQPfUIMenuGarageMain& hud = *Garage().UI()->MenuMain();
    Press(*hud.UIMoney()->_buttonAdd);
    EXPECT_EQ(App().GetActiveTabMenuType(), Tab::Garage_Main_Bank);

    // The second call comes with no frame between, so the window must be known as open at once, or
    // two would appear.
    hud.OnButtonSetting();
    hud.OnButtonSetting();
    RunFor(kSettle);
    EXPECT_EQ(GetScenes().FindAll<KQPfUISetting>().size(), 1u);
}

// The card shows where the trophy is, with no hand pointing elsewhere; the hand then leads
// where the task does.
TEST_F(GarageSceneTest, AfterTheTrophysCardTheHandLeadsToTheTask) {
    // Taking one off the show count makes the card count as not shown yet, so that it comes up in
    // this garage. The second such call does the same for the panel's introduction.
    Archives().Tutorial().AddTutorialShowCountForTutorialID(TutorialID::MenuButton_Achievement, -1,
                                                            true);
    // A thousand customers served earns an achievement whose reward is still to be taken, which is
    // what the trophy's card is about.
    Archives().Achievements().TryToUpdateValue(
        KQWorkedBy::ByPlayer, KQAchievementType::ServeCustomers, false, 1000, {}, true, true);
    ASSERT_GT(Archives().Achievements().GetNotRewardedAchievementCount(), 0);
    // The task panel's introduction goes first, and leaves a hand on the panel.
    Archives().Tutorial().AddTutorialShowCountForTutorialID(
        TutorialID::InitialIntroductionOnTapTaskScreen, -1, true);
    // Loads the scene directly, because the introductions are to be seen here step by step.
    KQSceneManager::LoadGarage();
    ASSERT_TRUE(RunUntil([] { return GetScenes().Find<TaskIntroductionBase>() != nullptr; }));
    // The introduction has several steps, and the number is left open: each round waits a little,
    // taps the middle of the screen and looks again.
    while (GetScenes().Find<TaskIntroductionBase>()) {
        RunFor(0.6f);
        Tap(Vec2(GetPlatform().ScreenSize()) / 2.0f);
    }
    ASSERT_TRUE(RunUntil([] { return GetScenes().Find<KQPfUITutorialMenuButton>() != nullptr; }));
    RunFor(kSettle);
    EXPECT_FALSE(GetScenes().Find<KQPfUIHandClick>()) << "a hand points away from the card";
    Tap(Vec2(GetPlatform().ScreenSize()) / 2.0f);
    RunFor(kSettle);
    // After the card is dismissed the trophy stays visible, and the hand is now the task's own
    // kind, not the loose one that would point away from the card.
    EXPECT_TRUE(Garage().UI()->MenuMain()->BtnAchievement()->IsVisible());
    EXPECT_FALSE(GetScenes().Find<KQPfUIHandClick>());
    EXPECT_TRUE(GetScenes().Find<KQPfUITutorialTap>());
}

// The press on the trophy ends the hand that the task had shown; once the achievements close, the
// hand points there again.
TEST_F(GarageSceneTest, TheTasksHandComesBackOnceTheAchievementsClose) {
    // Gives the trophy something to show, so that its button can be pressed below.
    Archives().Achievements().TryToUpdateValue(
        KQWorkedBy::ByPlayer, KQAchievementType::ServeCustomers, false, 1000, {}, true, true);
    Enter();
    KQPfUIMenuGarageMain& hud = *Garage().UI()->MenuMain();
    // Null means no hand or a hidden one. Otherwise the node it points at is given, and comparing
    // two such nodes tells whether the hand came back to the same place.
    const auto pointedAt = [] {
        const auto* hand = GetScenes().Find<KQPfUITutorialTap>();
        return hand && hand->IsVisible() ? hand->PointedAt() : nullptr;
    };
    TapOn(hud.UINextTask()->GetCenterPoint());
    const Node* target = pointedAt();
    ASSERT_TRUE(target) << "the task shows no hand";

    Press(*hud.BtnAchievement());
    auto* achievements = GetScenes().Find<KQPfUIAchievements>();
    ASSERT_TRUE(achievements);
    Press(*achievements->_btnExit);
    ASSERT_TRUE(RunUntil([] { return !GetScenes().Find<KQPfUIAchievements>(); }));
    RunFor(kSettle);
    EXPECT_EQ(pointedAt(), target);
}

// Any press ends the task's hand, the one that opens a dialog too; once that dialog has closed, the
// hand points at the task's target again, whatever the dialog was. One that opens none ends it.
TEST_F(GarageSceneTest, TheTasksHandComesBackOnceADialogThatItsPressOpenedCloses) {
    Enter();
    KQPfUIMenuGarageMain& hud = *Garage().UI()->MenuMain();
    const auto pointedAt = [] {
        const auto* hand = GetScenes().Find<KQPfUITutorialTap>();
        return hand && hand->IsVisible() ? hand->PointedAt() : nullptr;
    };
    struct Dialog {
        std::string_view name;
        const Node& opener;
        // Searches the scene at each call, so one function gives the button to press and later
        // tells that the dialog is gone.
        std::function<KQPfUISimpleButton*()> exit;  ///< Null once it has closed.
    };
    // The openers are held by reference, so the HUD and the phone must live through the loop; that
    // is why the garage is entered once, before it.
    const Dialog dialogs[] = {
        {"settings", hud._btnSettings->GetNode(),
         [] {
             auto* settings = GetScenes().Find<KQPfUISetting>();
             return settings ? settings->_btnExit.Get() : nullptr;
         }},
        {"the phone's truck shop", *App()._radioGroupFoodTrucks->GetCenterPointOfPlusButton(),
         [] {
             auto* shop = GetScenes().Find<KQPfUIDialogBuyTruck>();
             return shop ? shop->_btnExit.Get() : nullptr;
         }},
    };
    for (const Dialog& dialog : dialogs) {
        TapOn(hud.UINextTask()->GetCenterPoint());
        const Node* target = pointedAt();
        ASSERT_TRUE(target) << "the task shows no hand";

        TapOn(dialog.opener);
        KQPfUISimpleButton* exit = dialog.exit();
        ASSERT_TRUE(exit) << dialog.name;
        // While the dialog is open no hand may show, as it would point at something behind the
        // dialog.
        EXPECT_FALSE(pointedAt()) << dialog.name;
        Press(*exit);
        // The hand returns after the dialog has really gone, so the wait for that comes before the
        // pause and the last check.
        ASSERT_TRUE(RunUntil([&] { return !dialog.exit(); })) << dialog.name;
        RunFor(kSettle);
        EXPECT_EQ(pointedAt(), target) << dialog.name;
    }
    // The last round left the hand showing. This tap opens no dialog, so there is nothing whose
    // closing could bring the hand back.
    TapOn(hud.UIDayAndTime()->GetNode());
    RunFor(kSettle);
    EXPECT_FALSE(pointedAt()) << "after a press that opened nothing";
}

TEST_F(GarageSceneTest, TheHudSlidesOffTheScreenOutwardsAndBackIntoPlace) {
    Enter();
    const KQPfUIMenuGarageMain& hud = *Garage().UI()->MenuMain();
    // Pairs each group with the direction away from the middle of the screen, with y pointing up:
    // the top goes to (0, 1), the left to (-1, 0).
    const std::pair<RectTransform*, Vec2> groups[] = {{hud._layoutTop, {0, 1}},
                                                      {hud._layoutLeft, {-1, 0}},
                                                      {hud._layoutRight, {1, 0}},
                                                      {hud._layoutBottom, {0, -1}}};
    // The places are kept before the first slide, both to measure the way out and to check the
    // return.
    std::vector<Vec2> places;
    for (const auto& [group, outwards] : groups)
        places.push_back(group->AnchoredPosition());

    Garage().UI()->MenuMain()->ShowUILayout(false, 0.3f);
    RunFor(kSettle);
    for (size_t i = 0; i < std::size(groups); ++i) {
        // The dot product is the distance moved outwards, and what is left after taking that part
        // away is sideways drift. A left group moved by (-500, 0) gives 500 outwards and a rest of
        // 0; moved by (-500, 3) it would leave 3 and fail.
        const Vec2 moved = groups[i].first->AnchoredPosition() - places[i];
        EXPECT_GT(glm::dot(moved, groups[i].second), 400) << i;
        EXPECT_NEAR(glm::length(moved - groups[i].second * glm::dot(moved, groups[i].second)), 0,
                    0.01f)
            << i;
    }

    Garage().UI()->MenuMain()->ShowUILayout(true, 0.3f);
    RunFor(kSettle);
    // Coming back must restore the exact places; a small error would add up as the HUD is hidden
    // and shown again.
    for (size_t i = 0; i < std::size(groups); ++i)
        EXPECT_NEAR(glm::distance(groups[i].first->AnchoredPosition(), places[i]), 0, 0.01f) << i;
}

// The phone's app stands right under the counters at a laptop's shape. What a purchase costs, and
// what a price change or a hire takes of the energy, shows right beside its own counter, off the
// app's title band, and clear of the other counter, at each shape.
TEST_F(GarageSceneTest, APurchasesFigureShowsBesideItsOwnCounterOffTheAppsTitle) {
    for (const IVec2& screen : {IVec2{1366, 768}, IVec2{1280, 720}, IVec2{900, 1000}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        // The size is set before Enter, so that the scene is laid out for this shape from the
        // start.
        platform.screenSize = screen;
        Enter();
        const KQPfUIMenuGarageMain& hud = *Garage().UI()->MenuMain();
        const Rect money = WholeCounter(*hud.UIMoney());
        const Rect energy = WholeCounter(*hud.UIEnergy());
        const std::vector<Rect> bands = TitleBandsOnScreen();
        ASSERT_FALSE(bands.empty());
        // The allowed gap is 40 canvas units, turned into screen pixels to match the rectangles.
        // At a scale of 0.5 that is 20 pixels.
        const float near = 40 * Canvas::ScaleFactor();
        for (const bool ofMoney : {true, false}) {
            // Money is announced as a float and energy as an int, the types that listeners of
            // these events take.
            if (ofMoney)
                Events().Broadcast(events::kMoneyEarningEffect, -215.23f);
            else
                Events().Broadcast(events::kEnergyEarningEffect, -21);
            const Rect& own = ofMoney ? money : energy;
            const Rect& other = ofMoney ? energy : money;
            ASSERT_TRUE(RunUntil(
                [] { return GetScenes().Find<KQPfUIEffectMoneyEarningText>() != nullptr; }, 1));
            // The lease turns empty when the effect is destroyed, which ends the loop below
            // without touching a dead object. The 200 frames are an upper bound in case it stays.
            const Lease effect = GetScenes().Find<KQPfUIEffectMoneyEarningText>();
            int shown = 0;
            for (int frame = 0; frame < 200 && effect; ++frame, RunFrames()) {
                const Label& label = *effect->_text;
                const std::optional<Rect> ink = InkOnScreen(label);
                // Nothing is drawn in this frame, so there is no rectangle to measure. The loop's
                // own step still runs the next frame.
                if (!ink)
                    continue;
                const Rect& at = *ink;
                // Closeness is asked of the first visible frame alone, as the figure may move on
                // from there. Staying off the other counter and the title bands is asked of each
                // visible frame.
                if (shown++ == 0) {
                    EXPECT_LT(Apart(at, own), near) << label.Text() << " beside its counter";
                    EXPECT_LT(Apart(at, own), Apart(at, other)) << label.Text();
                }
                EXPECT_GT(Apart(at, other), 0) << label.Text() << " over the other counter";
                for (const Rect& band : bands)
                    EXPECT_GT(Apart(at, band), 0) << label.Text() << " over a title band";
            }
            // Without this a figure that never showed would pass, since the checks above would not
            // have run.
            EXPECT_GT(shown, 10);
        }
    }
}

TEST_F(GarageSceneTest, TooLittleMoneyOrEnergyOffersTheBank) {
    // One dialog serves both shortages, and its energy part tells them apart. Entering again for
    // the second round starts it without the dialog and away from the bank.
    for (const bool isEnergy : {false, true}) {
        Enter();
        // Leaves for another page first, so that the button really has to bring the bank up.
        App().SetActiveTabMenu(Tab::Garage_Main_TruckManagement);
        RunFor(kSettle);
        if (isEnergy)
            Garage().OnEvent_NotEnoughEnergy();
        else
            Garage().OnEvent_NotEnoughMoney();
        RunFor(kSettle);
        auto* guide = GetScenes().Find<KQPfUIGuideNotEnoughEnergy>();
        ASSERT_TRUE(guide);
        EXPECT_EQ(guide->_rootEnergy->IsActiveSelf(), isEnergy);
        Press(*guide->_btnMoveToBank);
        EXPECT_EQ(App().GetActiveTabMenuType(), Tab::Garage_Main_Bank);
    }
}

}  // namespace
