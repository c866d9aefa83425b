/*
 * Runs the whole store HUD in a test scene and checks what a player would see on it and could tap.
 * The fixture adds the HUD, shows all of it and lets two frames pass, so each test starts from a
 * screen that is laid out. Tests then change the records, broadcast events, tap, or call a widget
 * directly, and read the result from the widget's own fields. Much of the HUD moves or refreshes
 * over time, so frames or seconds have to run between a cause and its check.
 */
#include "content/screens/hud/store_hud.h"
#include "content/screens/hud/widgets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/catalog/menu_type_list.h"
#include "game/dialogs/kitchen/video_offers.h"
#include "game/effects/floating_numbers.h"
#include "game/store/game_manager.h"
#include "game/tables/static_data.h"
#include "game/ui/hud/current_order.h"
#include "game/ui/hud/day_and_time.h"
#include "game/ui/hud/game_tip.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/hud/next_task.h"
#include "game/ui/hud/pending_customer_order.h"
#include "game/ui/kit/money_counter.h"
#include "game/ui/tutorial/hand_fit.h"
#include "tests/game/ui/kit_test.h"
#include "tests/support/waiting_orders.h"

namespace {

using namespace waiting_orders;
using enum KQMenuType;
using Texts = std::vector<std::string>;

class Hud : public KitTest {
protected:
    // The member hud is declared last but is bound before this body runs, so it can be used here.
    Hud() {
        hud.ShowAllUI(true);
        RunFrames(2);
    }

    // Gives each row as it reads on screen, the menu's name and then ready/wanted, in the order of
    // the list. It expects every row to be shown, as ShownRow is used without a check.
    Texts PendingRows() {
        Texts rows;
        const ListView& list = *hud.UIPendingCustomerOrder()._listView;
        for (int i = 0; i < list.Count(); ++i) {
            const auto& item = *list.ShownRow(i)->Get<KQPfUIPendingCustomerOrderItem>();
            rows.push_back(item._textMenuName->Text() + " " + item._text->Text());
        }
        return rows;
    }

    KQPfUIMenuPlaying& hud = AddStoreHud(CreateNode("Screens"));
};

TEST_F(Hud, AnEarningFloatsOnlyAtACounterThatShows) {
    const auto floats = [] { return GetScenes().Find<KQPfUIEffectMoneyEarningText>() != nullptr; };
    // With both counters hidden, neither event may leave a floating figure.
    hud.UIMoney().GetNode().SetActive(false);
    hud.UIEnergy().GetNode().SetActive(false);
    Events().Broadcast(events::kMoneyEarningEffect, 5.0f);
    Events().Broadcast(events::kEnergyEarningEffect, 15);
    RunFrames(2);
    EXPECT_FALSE(floats());

    // The money counter stays hidden, so the figure found below belongs to the energy. Both kinds
    // of earning use the same effect type.
    hud.UIEnergy().GetNode().SetActive(true);
    Events().Broadcast(events::kEnergyEarningEffect, 15);
    RunFrames(2);
    EXPECT_TRUE(floats());
}

// A dialog that pauses the game as the HUD slides back must not leave it half off the screen.
TEST_F(Hud, ItsGroupsSlideBackWhileTheGameIsPaused) {
    const Node& money = hud.UIMoney().GetNode();
    const Vec3 home = money.Position();
    hud.ShowUIForSpecialItem(true, 0);
    RunFrames();
    // Guards the test itself: had the groups not moved away, the final check would pass without
    // any slide.
    ASSERT_FALSE(IsNear(money.Position(), home, 100));
    hud.ShowUIForSpecialItem(false, 0.5f);
    // Time stops after the slide back has begun. The 0.7 seconds outlast its 0.5, so the counter
    // gets home only if the slide does not depend on the game's time scale.
    Time::SetScale(0);
    RunFor(0.7f);
    Time::SetScale(1);
    EXPECT_TRUE(IsNear(money.Position(), home, 1));
}

TEST_F(Hud, CountersFollowTheRecordsOnlyWhileItIsEnabled) {
    Archives().Items().SetMoney(42);
    // The event carries 7 but the counter shows 42: the event says that something changed, and the
    // amount is read from the records.
    Events().Broadcast(events::kMoneyChanged, 7.0f);
    EXPECT_EQ(hud.UIMoney().Money(), 42);

    // A disabled HUD ignores the event, so the counter keeps 42 while the record already says 1.
    hud.SetEnabled(false);
    Archives().Items().SetMoney(1);
    Events().Broadcast(events::kMoneyChanged, 1.0f);
    EXPECT_EQ(hud.UIMoney().Money(), 42);

    // Enabling the HUD does not by itself bring the counter into view.
    hud.SetEnabled(true);
    EXPECT_FALSE(hud.UIMoney().IsVisibleInHierarchy());
}

TEST_F(Hud, EachButtonReachesItsOwnCallback) {
    std::string pressed;
    const auto note = [&](char name) {
        // The letter is captured by value because the parameter is gone once note returns, while
        // pressed outlives the taps and is shared by all five callbacks.
        return Action(Owner::Forever(), [&, name] { pressed += name; });
    };
    hud.OnButtonLaunchOrderApp = note('p');
    hud.OnButtonCloseBranch = note('c');
    hud.OnButtonAchievemenet = note('a');
    hud.OnButtonAddMoney = note('m');
    hud.OnButtonAddEnergy = note('e');
    // The close button has to be shown first, or there would be nothing to tap.
    hud.ButtonCloseBranch().ShowObject(true, false);

    TapOn(hud.ButtonPhoneForOrder());
    TapOn(hud.ButtonCloseBranch());
    TapOn(hud.ButtonAchievement());
    TapOn(hud.UIMoney()._buttonAdd);
    TapOn(hud.UIEnergy()._buttonAdd);
    // The string checks three things at once: which callback ran, in what order, and that none ran
    // twice.
    EXPECT_EQ(pressed, "pcame");
}

TEST_F(Hud, ItsDecorationLetsFingersThrough) {
    // The tip is put up so that its place is tested with the tip really there. A raycast that hits
    // nothing means the touch goes on to the store behind the HUD.
    hud.GameTip_SetCurrentTip(KQTipType::NoStock);
    RunFrames();
    for (const Vec3& point : {hud.GetCenterPosition(), hud.UIDayAndTime().GetCenterPosition(),
                              hud.UIMoney().GetMoneyTextPosition(), hud._uiGameTip->Position()})
        EXPECT_EQ(GetUi().Raycast(Vec2(point)), nullptr);
}

TEST_F(Hud, TheClockReadsTwelveAtNoonAndAtMidnight) {
    // Minutes since midnight. Hours 0 and 12 both read as 12, and PM begins at 720: 779 is still
    // 12:59 PM and 780 is 01:00 PM.
    const std::pair<float, std::string> cases[] = {
        {0, "12:00 AM"},   {5, "12:05 AM"},    {719, "11:59 AM"},
        {720, "12:00 PM"}, {727, "12:07 PM"},  {779, "12:59 PM"},
        {780, "01:00 PM"}, {1380, "11:00 PM"}, {1439, "11:59 PM"}};
    const KQPfUIDayAndTime& widget = hud.UIDayAndTime();
    for (const auto& [minutes, text] : cases) {
        GameManager().DayAndNight().ResetElapsedSecondsWith(minutes * 60);
        // Long enough for the widget to refresh, short enough for the minute to stay the same.
        RunFor(0.2f);
        EXPECT_EQ(widget._textTime->Text() + " " + widget._textTimeAmPm->Text(), text) << minutes;
    }
    EXPECT_EQ(widget._textDay->Text(), "DAY 01");
}

TEST_F(Hud, ASecondGainRestartsTheFadeOfTheFirst) {
    KQPfUIDayAndTime& widget = hud.UIDayAndTime();
    widget.StoreLevel_Refresh(true, 100);
    // The second gain comes 2.6 seconds after the first. The last check shows that a gain is
    // cleared within 3.2 seconds, so at 3.6 the first gain's fade, had it gone on, would have
    // emptied the label.
    RunFor(2.6f);
    widget.StoreLevel_SetFull(true, 25.6f);
    RunFor(1);
    // The fraction is cut off, not rounded: 25.6 shows as +25.
    EXPECT_EQ(widget._textAdditionalXP->Text(), "+25");
    EXPECT_EQ(widget._textAdditionalXP->Alpha(), 1);
    EXPECT_EQ(widget._progressCafeLevel->GetValue(), 1);
    RunFor(2.2f);
    EXPECT_EQ(widget._textAdditionalXP->Text(), "");
}

TEST_F(Hud, TheTaskShowsItsCountAndIgnoresAnIndexOutsideTheChain) {
    KQPfUINextTask& widget = hud.UINextTask();
    const int index = Tables().TaskInfo.FindFirstTask(KQTask::Task_CheckoutCustomer);
    bool needsRefresh = false;
    // Tasks can be completed just one at a time, so the chain is walked up to the checkout task.
    // One count is then added to it, which gives 1 of 2 and a bar at half.
    while (Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex() < index)
        Archives().PlayerTask().Play_SetCurrentTaskComplete(false);
    Archives().PlayerTask().Play_AddTaskClearCount(needsRefresh, index, {}, false);

    widget.SetCurrentTaskIndex(index);
    // An index beyond the chain must leave the task before it on show, text and progress alike.
    widget.SetCurrentTaskIndex(9999);
    EXPECT_EQ(widget._textTaskWithProgress->Text(), "Take payments at the counter");
    EXPECT_EQ(widget._progress->_textCustom->Text(), "1 / 2");
    EXPECT_EQ(widget._progress->GetValue(), 0.5f);
}

TEST_F(Hud, TheTipOfTheLowestKindShows) {
    const KQPfUIGameTip& tip = *hud._uiGameTip;
    hud.GameTip_SetCurrentTip(KQTipType::CloseStoreAndReview);
    // The tip set last does not win. Both are held, and the lower kind is the one that shows.
    hud.GameTip_SetCurrentTip(KQTipType::NoStock);
    EXPECT_EQ(tip._textGameTip->Text(), kit::Term("MessageCloseCafeAndReview"));
    // OpenTheStore was never set here, yet removing it takes CloseStoreAndReview away, and the
    // NoStock tip held beneath it comes up.
    hud.GameTip_RemoveTip(KQTipType::OpenTheStore);
    EXPECT_EQ(tip._textGameTip->Text(), kit::Term("MessageNoStockInCafe"));
    hud.GameTip_RemoveAllTips();
    EXPECT_FALSE(tip.IsVisible());
}

// Over a dialog's dim the tip would read as part of the dialog, such as the daily report.
TEST_F(Hud, TheTipHidesWhileADialogHoldsTheScreenAndComesBackAfter) {
    const KQPfUIGameTip& tip = *hud._uiGameTip;
    hud.GameTip_SetCurrentTip(KQTipType::CloseStoreAndReview);
    RunFrames();
    ASSERT_TRUE(tip.IsVisible());
    // A canvas at the dialogs' order with a blocker is enough to count as a dialog. The tip is
    // told nothing, neither here nor when the dialog goes, and must find out for itself.
    Node& dialog = Instantiate({"Dialog", [](Node& root) {
                                    kit::AddCanvas(root, kit::order::kDialog);
                                    kit::AddBlocker(root);
                                }});
    RunFrames();
    EXPECT_FALSE(tip.IsVisible());
    dialog.Destroy();
    RunFrames(2);
    EXPECT_TRUE(tip.IsVisible());
    EXPECT_EQ(tip._textGameTip->Text(), kit::Term("MessageCloseCafeAndReview"));
}

TEST_F(Hud, PendingOrdersCountWhatIsReadyAgainstWhatIsWanted) {
    KQPfUIPendingCustomerOrder& orders = hud.UIPendingCustomerOrder();
    EXPECT_FALSE(orders._pivot->GetNode().IsActiveSelf());
    Order(1, {HotDog_Classic, HotDogSide_CornDog});
    Order(2, {HotDog_Classic});
    Finish(HotDog_Classic, 0);
    EXPECT_TRUE(orders._pivot->GetNode().IsActiveSelf());
    // The classic is wanted by both orders and one is finished, hence 1/2. The corn dog is listed
    // although none is ready.
    EXPECT_EQ(PendingRows(), (Texts{"Classic Dog 1/2", "Corn Dog 0/1"}));

    // With a machine chosen, the list narrows to what is made there, and the corn dog drops out.
    orders.SetCurrentCookingMachine(kTruck, kStation);
    EXPECT_EQ(PendingRows(), Texts{"Classic Dog 1/2"});
    // Serving the first order lowers what is wanted from 2 to 1. The finished dog is not taken
    // away here, so it still counts as ready for the second order.
    PutOnTable(1);
    orders.RefreshPendingOrders();
    EXPECT_EQ(PendingRows(), Texts{"Classic Dog 1/1"});
}

// Served while the HUD was away, an order is gone from it once the HUD comes back.
TEST_F(Hud, PendingOrdersCatchUpOnWhatWasServedWhileTheyWereHidden) {
    KQPfUIPendingCustomerOrder& orders = hud.UIPendingCustomerOrder();
    Order(1, {HotDog_Classic});
    Finish(HotDog_Classic, 0);
    EXPECT_EQ(PendingRows(), Texts{"Classic Dog 1/1"});
    orders.GetNode().SetActive(false);
    Consume(HotDog_Classic, 0);
    PutOnTable(1);
    // Sent while the panel is inactive. The row can go only if the panel counts anew once it is
    // active again.
    Events().Broadcast(events::kMenuServed);
    orders.GetNode().SetActive(true);
    RunFrames();
    EXPECT_TRUE(PendingRows().empty());
    EXPECT_FALSE(orders._pivot->GetNode().IsActiveSelf());
}

TEST_F(Hud, ATapTurnsThePendingOrdersBackFromTheWidthTheyHaveReached) {
    KQPfUIPendingCustomerOrder& orders = hud.UIPendingCustomerOrder();
    Order(1, {HotDog_Classic});
    TapOn(orders._btnExpandOrShrink);
    // Stops early in the widening, so that the second tap catches the panel on its way.
    RunFor(0.05f);
    EXPECT_GT(orders._pivot->Size().x, orders._sizeShrinken.x);
    TapOn(orders._btnExpandOrShrink);
    RunFor(0.5f);
    // Compared exactly, since the panel must end on its stored size and not merely near it.
    EXPECT_EQ(orders._pivot->Size().x, orders._sizeShrinken.x);
}

TEST_F(Hud, SkippingADeliveryCostsEnergyOrAVideo) {
    int delivered = 0;
    int guides = 0;
    GameManager().Order().OnHandleOrder = {Owner::Forever(), [&](auto&, int) { ++delivered; }};
    hud.OnShowGuideForNotEnoughEnergy = {Owner::Forever(), [&](auto) { ++guides; }};
    GameManager().Order().ResumeOrderProcessing();
    Archives().CurrentBranchData()->Order().AddNewOrder(
        {.OrderID = 1,
         .OrderItems = std::vector(2, KQType::Ingredient_HotDog_Bun),
         .DeliveryDuration = 29},
        false);
    const KQPfUICurrentOrder& panel = hud.UICurrentOrder();
    RunFor(2);
    // Of the 29 seconds about 27 are left after the wait, which costs 3 energy.
    EXPECT_EQ(panel._btnSpeedUp->MainTitle(), "3");

    // One energy too few: the guide opens, and nothing is delivered. With exactly 3 the skip goes
    // through and leaves 0.
    Archives().Items().SetEnergy(2);
    TapOn(panel._btnSpeedUp);
    EXPECT_EQ(std::pair(guides, delivered), std::pair(1, 0));
    Archives().Items().SetEnergy(3);
    TapOn(panel._btnSpeedUp);
    EXPECT_EQ(std::pair(Archives().Items().Energy(), delivered), std::pair(0, 1));

    // A ticket takes the place of watching a video, so the tap has its effect at once.
    Archives().Items().SetVideoTicket(1);
    TapOn(panel._btnSpeedUpByAD);
    EXPECT_EQ(delivered, 2);
    EXPECT_TRUE(panel._btnSpeedUp->GetEnabled());
    RunFor(1);
    EXPECT_FALSE(panel._pivot->IsActiveSelf());
}

TEST_F(Hud, TheHireOfferRunsOutOnlyWhileItShows) {
    KQPfUIHireStaffByRV& offer = hud.UIHireStaffByRV();
    offer.EnableRV(4);
    offer.TryToShow(true);
    RunFor(1.5f);
    offer.TryToHide(true);
    RunFor(5);
    offer.TryToShow(false);
    // Of 4 seconds, 1.5 passed while the offer showed and the 5 hidden ones did not count. The 2.5
    // left are rounded up to 3.
    EXPECT_EQ(offer._textRemainedTime->Text(), "00:03");
    // Outlasts the 2.5 seconds left, after which an attempt to show the offer does nothing.
    RunFor(3.5f);
    offer.TryToShow(true);
    EXPECT_FALSE(offer._pivotShow->IsActiveSelf());
}

// The hire offer keeps to the HUD's band along the top of the screen, clear of the task, the tip,
// the counters and the close and phone buttons, at a laptop's shape, a tall window and a wide one:
// below that band the player reads the truck's menu, the pantry and the stations.
TEST_F(Hud, TheHireOfferKeepsToTheTopBandClearOfTheOtherControls) {
    KQPfUIHireStaffByRV& offer = hud.UIHireStaffByRV();
    offer.EnableRV(60);
    offer.TryToShow(false);
    // Controls that may be hidden are shown first, so that they take up their places and the card
    // is held against them.
    hud.ButtonCloseBranch().ShowObject(true, false);
    hud.GameTip_SetCurrentTip(KQTipType::NoStock);
    const std::pair<const char*, const Node*> others[] = {
        {"task", &hud.UINextTask().GetNode()},
        {"tip", &hud._uiGameTip->GetNode()},
        {"energy", &hud.UIEnergy().GetNode()},
        {"money", &hud.UIMoney().GetNode()},
        {"close", &hud.ButtonCloseBranch().GetNode()},
        {"phone", &hud.ButtonPhoneForOrder().GetNode()}};
    for (const IVec2& screen : {IVec2{1366, 768}, IVec2{900, 1000}, IVec2{2520, 1080}}) {
        SCOPED_TRACE(fmt::format("{}x{}", screen.x, screen.y));
        platform.screenSize = screen;
        RunFrames(2);
        const Rect card = ScreenRectOf(offer._pivotMove->GetNode());
        // The band is given in canvas units and the card in pixels, hence the scale factor. Screen
        // y grows upwards, so the card's lower edge must not fall below the band's.
        EXPECT_GE(card.min.y, float(screen.y) - hud::kTopBand * Canvas::ScaleFactor())
            << "reaches down into the view";
        for (const auto& [name, other] : others) {
            const Rect rect = ScreenRectOf(*other);
            // The corners of the area the two share. If it has no width or no height they do not
            // overlap: a card ending at x = 300 beside a control starting at 300 passes.
            const Vec2 min = glm::max(card.min, rect.min);
            const Vec2 max = glm::min(card.Max(), rect.Max());
            EXPECT_TRUE(max.x <= min.x || max.y <= min.y) << "over the " << name;
        }
    }
}

// The hire offer is put away while the phone holds the screen. The price of what was bought there
// sinks from the money counter through the offer's place: once the phone is closed, the offer waits
// for it to pass rather than lie under it.
TEST_F(Hud, TheHireOfferWaitsForAFigureFromTheCountersToPassItsPlace) {
    platform.screenSize = {1366, 768};
    KQPfUIHireStaffByRV& offer = hud.UIHireStaffByRV();
    offer.EnableRV(60);
    offer.TryToShow(false);
    RunFrames(2);
    Node& phone = Instantiate({"Phone", [](Node& root) {
                                   kit::AddCanvas(root, kit::order::kDialog);
                                   kit::AddBlocker(root);
                               }});
    RunFrames();
    EXPECT_FALSE(offer.IsShowing()) << "shows under the phone";
    // Sent while the phone is still open, so the figure is already under way when the offer may
    // return.
    Events().Broadcast(events::kMoneyEarningEffect, -40.0f);
    RunFrames(2);
    phone.Destroy();
    const Node& card = offer._pivotMove->GetNode();
    const auto overlaps = [](const Rect& a, const Rect& b) {
        return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y &&
               b.min.y < a.Max().y;
    };
    // Keeps the test from passing for nothing: if the figure never crossed the offer's place,
    // finding no overlap would prove nothing.
    bool passedItsPlace = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto* figure = GetScenes().Find<KQPfUIEffectMoneyEarningText>();
            // The effect can exist without its text being drawn, and only a drawn text can be
            // covered.
            if (figure && figure->_text->IsActiveAndEnabled()) {
                const Rect drawn = ScreenRectOf(figure->_text->GetNode());
                const Rect place = ScreenRectOf(card);
                passedItsPlace |= !offer.IsShowing() && overlaps(drawn, place);
                EXPECT_FALSE(offer.IsShowing() && overlaps(drawn, place))
                    << "the offer lies under the figure";
            }
            // Done when the offer is back and the figure is gone. If the offer never returned, the
            // time limit would fail the test.
            return offer.IsShowing() && !figure;
        },
        5));
    EXPECT_TRUE(passedItsPlace);
}

TEST_F(Hud, AnOfferClosedByItsOwnButtonSlidesAwayStillOnOffer) {
    KQPfUIHireStaffByRV& offer = hud.UIHireStaffByRV();
    offer.EnableRV(60);
    offer.TryToShow(false);
    // The offer counts as not showing from the moment of the tap, although its card needs time to
    // slide out. It has not run out, so it may be shown again.
    offer._OnButtonExit();
    EXPECT_FALSE(offer.IsShowing());
    EXPECT_TRUE(offer.IsOnOffer());
    RunFor(1);
    EXPECT_FALSE(offer._pivotShow->IsActiveSelf());
}

TEST_F(Hud, TheHireOfferHiresOnceForAVideo) {
    int hires = 0;
    hud.OnButtonHireStaffByAD = {Owner::Forever(), [&] { ++hires; }};
    // Two tickets, so that a lack of tickets cannot be what stops the second tap. The first hire
    // ends the offer.
    Archives().Items().SetVideoTicket(2);
    KQPfUIHireStaffByRV& offer = hud.UIHireStaffByRV();
    offer.EnableRV(90);
    offer.TryToShow(false);
    TapOn(offer._btnFillTrayByRV);
    TapOn(offer._btnFillTrayByRV);
    EXPECT_EQ(hires, 1);
    EXPECT_FALSE(offer.IsOnOffer());
}

}  // namespace
