/*
 * Tests the phone around its pages: closing and reopening, sliding between tabs, which changes it
 * reports, the guiding hands and the bank's videos. Each test opens the app through OrderAppTest
 * and lets Settle finish the movement, except where the point is to act in the middle of a slide.
 */
#include "engine/sdk/ad_mediation.h"
#include "game/core/game_state.h"
#include "game/dialogs/shop_window.h"
#include "game/order_app/manage_pages.h"
#include "game/order_app/recipe_item.h"
#include "game/services/ad_manager.h"
#include "game/ui/kit/money_counter.h"
#include "game/ui/tutorial/hand_click.h"
#include "tests/game/order_app/order_app_test.h"

namespace {

using enum KQCityChangeEventType;

TEST_F(OrderAppTest, ClosingAnswersAtOnceAndTheNextOpeningHasLivingLists) {
    Open(Tab::Play_Manage);
    const size_t recipes = Shown<KQPfUIOrderAppPageManageRecipeItem>().size();
    ASSERT_GT(recipes, 0u);
    const KQPfUIOrderApp* first = app;
    // Kept for the second tap, which falls while the app is sliding away and must not report
    // another closing.
    const Vec2 exit = app->_btnExit->GetCenterPosition();
    Tap(exit);
    EXPECT_EQ(closings, 1);
    EXPECT_TRUE(app) << "still sliding away";
    Tap(exit);
    Settle();
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(app);

    Archives().Items().SetMoney(77);
    Open(Tab::Play_Staff);
    // The pool hands out the same object again, so this opening shows whether the money and the
    // lists are renewed on a used app.
    EXPECT_EQ(app.Get(), first);
    EXPECT_EQ(app->_uiMoney->Money(), 77);
    TapOn(TabOf(Tab::Play_Manage));
    EXPECT_EQ(Shown<KQPfUIOrderAppPageManageRecipeItem>().size(), recipes);
}

TEST_F(OrderAppTest, APageThatIsShownWhileItSlidesOutStays) {
    Open(Tab::Play_Store);
    PhonePage& store = *app->GetPageFor(Tab::Play_Store);
    const Vec3 rest = store._pivotMove->LocalPosition();
    app->SetActiveTabMenu(Tab::Play_Bank);
    // Two frames leave the store page partly slid out when it is called back. It must end at its
    // resting place and stay active, and the bank must be hidden.
    RunFrames(2);
    app->SetActiveTabMenu(Tab::Play_Store);
    Settle();
    EXPECT_TRUE(store._pivotShow->IsActiveInHierarchy());
    EXPECT_TRUE(IsNear(store._pivotMove->LocalPosition(), rest));
    EXPECT_FALSE(app->GetPageFor(Tab::Play_Bank)->_pivotShow->IsActiveSelf());
}

TEST_F(OrderAppTest, ATabKeepsItsSubTabAndReportsOnlyRealChanges) {
    Open(Tab::Play_Manage, Tab::Play_Manage_BranchExpansion);
    std::vector<Tab> shown;
    // Replaces the recorder that Open attached, so the page changes it leaves out are seen here.
    app->OnEventCityChanged = {Owner::Forever(), [&](auto* page, auto, Value, Value, Value) {
                                   shown.push_back(page->TabPageType());
                               }};
    TapOn(TabOf(Tab::Play_Manage));
    // Neither the tab that is already active nor this main tab, which has no page here, may report
    // anything or switch the sub-tab to the licences.
    app->SetActiveTabMenu(Tab::Garage_Main_Bank, Tab::Play_Manage_License);
    TapOn(TabOf(Tab::Play_Manage_MenuPrice));
    TapOn(TabOf(Tab::Play_Store));
    TapOn(TabOf(Tab::Play_Manage));
    EXPECT_EQ(shown, (std::vector{Tab::Play_Manage_MenuPrice, Tab::Play_Store, Tab::Play_Manage}));
    EXPECT_EQ(app->GetActiveTabMenu()->GetActiveTabMenuType(), Tab::Play_Manage_MenuPrice);
}

TEST_F(OrderAppTest, HandsLeadFromTabToSubTabAndGoWhenTheyAreFollowed) {
    KQStaticData::Instance()->TaskInfo._tasks = {
        {.TaskType = KQTask::Task_ExpandStore, .TotalCount = 1}};
    const auto handIsOn = [](Tab tab) {
        const auto hands = Shown<KQPfUIHandClick>();
        return hands.size() == 1 && TabOf(tab)->GetNode().GetInChildren<KQPfUIHandClick>();
    };
    Open(Tab::Play_Store);
    EXPECT_TRUE(handIsOn(Tab::Play_Manage));
    TapOn(TabOf(Tab::Play_Manage));
    EXPECT_TRUE(handIsOn(Tab::Play_Manage_BranchExpansion));
    TapOn(TabOf(Tab::Play_Manage_BranchExpansion));
    EXPECT_TRUE(Shown<KQPfUIHandClick>().empty());
}

TEST_F(OrderAppTest, TheBankPaysForAWatchedVideoAndNotForOneThatFailed) {
    // The bank can pay only when a video is loaded, so the test waits for one first.
    ASSERT_TRUE(RunUntil([] { return Hub().AD->IsRewardLoaded(); }));
    Open(Tab::Play_Bank);
    const auto watch = [&](KQPfUIWindowShopButton* tile) {
        TapOn(tile->_buttonTile);
        RunFor(8);
    };
    watch(The<KQPfUIWindowShop>()._btnMoneyPackRV);
    watch(The<KQPfUIWindowShop>()._btnEnergyPackRV);
    GetAdMediation().failsToDisplay = true;
    watch(The<KQPfUIWindowShop>()._btnMoneyPackRV);
    EXPECT_EQ(events, (RaisedList{{OrderApp_MoneyEarning, 50.0f}, {OrderApp_EnergyEarning, 15}}));
    EXPECT_EQ(app->_uiEnergy->Money(), 135);
    Relaunch();
    // The start of 300 money and 120 energy has grown by one payout each, 50 and 15. Paying for
    // the failed video as well would have made it 400.
    EXPECT_EQ(Money(), 350);
    EXPECT_EQ(Energy(), 135);
}

}  // namespace
