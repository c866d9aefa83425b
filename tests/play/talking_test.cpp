/*
 * Plays through talks with an investor and a cashier and through price changes at a menu sign and
 * on the phone, and checks what each leaves behind in money, at the counter or in the price. Each
 * test enters the store, brings the robot up to a person or sign, opens the dialog by touch and
 * presses its buttons, then compares the game's state with a reading taken earlier.
 */
#include "engine/ui/label.h"
#include "game/catalog/menu_type_list.h"
#include "game/core/afx_global.h"
#include "game/dialogs/prices/menu_price_item.h"
#include "game/dialogs/prices/recipe_price.h"
#include "game/dialogs/staff/hire_staff.h"
#include "game/dialogs/staff/workplace.h"
#include "game/flow/store_day/store_day.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_tag.h"
#include "game/order_app/order_app.h"
#include "game/people/ad_base.h"
#include "game/tables/locale_handler.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/kit/buttons/continuous_button.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "tests/play/play_test.h"

namespace {

/// The dialogs that the player opens. Each must give the joystick back, which a walk proves.
class Talking : public PlayTest {
protected:
    Talking() { SkipGuidance(); }

    // Samples the position every 2 seconds and ends when two samples in a row are equal. The
    // infinite start differs from any real position, so it waits at least once. Use it only for
    // someone who will come to rest, as the loop has no limit of its own.
    void WaitUntilStill(const KQPfNPCStaffBase& staff) {
        for (Vec3 last{kInfinity}; std::exchange(last, staff.Position()) != staff.Position();)
            robot.Wait(2);
    }

    // Taps whoever is at the middle of the screen, so the view is first aimed one unit above the
    // person's position. It is aimed once: the person must already stand still, or the tap can
    // miss.
    void TapStaff(const KQPfNPCStaffBase& staff) {
        robot.GoTo(staff.GetNode());
        robot.LookAt(staff.Position() + axis::kUp);
        robot.Tap(sight::ScreenCenter());
        robot.Wait(1.2f);
        robot.Shot("talk");
    }
};

TEST_F(Talking, TheInvestorPaysForAVideoAndNotForARefusal) {
    EnterStore();
    // Both checks below count from this one reading, so nothing else may earn or cost money during
    // the test.
    const float money = Money();
    ASSERT_TRUE(Player().ParentTask()->TryToCreateADInvestor());
    const auto& investor = robot.WaitFor<KQPfNPCADBase>("the investor");
    robot.Wait(1);
    WaitUntilStill(investor);

    TapStaff(investor);
    robot.TapOn(*robot.WaitFor<KQPfUIQueryHireADStaff>("the offer")._btnExit);
    EXPECT_EQ(Money(), money);

    // The second talk also shows that a refusal doesn't use up the offer.
    TapStaff(investor);
    robot.TapOn(*robot.WaitFor<KQPfUIQueryHireADStaff>("the offer")._btnAcceptInvestment);
    robot.WalkTo({0, 0, 0});
    EXPECT_EQ(Money(), money + 100);
}

TEST_F(Talking, CrewCanBeAskedWhereToWorkAndYieldTheCounter) {
    // Hired before the store is entered, so that the crew member is there to take the counter.
    Archives().Staff().HireStaffPermanantly(Archives().ID().GetNextStaffID(),
                                            KQStaffType::FoodTruckCrew_1, true, true);
    EnterStore();
    KQPfCounterBase& counter = *Truck()._counterFront;
    robot.WaitUntil("a cashier", [&] { return counter.IsOccupiedByStaff(); }, 90);
    const KQPfNPCStaffBase& crew = *counter.GetOccupyingStaff();
    robot.WalkTo(Truck().GetNode().TransformPoint({0, 0, 0}));
    // Aims at the place where the cashier will work, not at the cashier, who may still be on the
    // way. The wait below brings them within 0.2 m of it, and the tap then needs no new aim.
    robot.LookAt(counter.GetStaffWorkingPosition(false) + axis::kUp);
    robot.WaitUntil(
        "the cashier at work",
        [&] { return Distance(crew.Position(), counter.GetStaffWorkingPosition(false)) < 0.2f; },
        60);

    robot.Tap(sight::ScreenCenter());
    robot.Wait(1.2f);
    robot.Shot("talk");
    const auto& question = robot.WaitFor<KQPfUIQueryFoodTruckToWork>("the question");
    // Nobody stops for the question: the cashier takes the next payment behind it.
    const float money = Money();
    robot.WaitUntil("a payment while the question is open", [&] { return Money() > money; }, 90);
    EXPECT_TRUE(question.GetNode().IsActiveInHierarchy());
    robot.TapOn(*question._btnExit);

    // The question was closed without an answer, so it is the player's own checkout that makes the
    // cashier give up the counter.
    jobs::TakePayment(robot, counter);
    EXPECT_FALSE(counter.IsOccupiedByStaff());
}

TEST_F(Talking, ASignOnTheTruckSetsItsMenusPriceAndFollowsThePhone) {
    constexpr KQMenuType kMenu = KQMenuType::HotDog_Classic;
    EnterStore();
    // Both lambdas read afresh at each call: this one the text on the sign, the next one the
    // stored price in the sign's format. Comparing them after each change shows that the sign
    // keeps up.
    const auto shown = [&] {
        return Truck().MenuTag_FindMenuTag(kMenu)->_menuScreen[0]->_textPrice->Text();
    };
    const auto priceText = [&] {
        return AfxGlobal::PriceToString(Archives().FoodTruckMenuPrice().GetPriceOf(kMenu), false,
                                        true, true);
    };
    const float price = Archives().FoodTruckMenuPrice().GetPriceOf(kMenu);
    ASSERT_EQ(shown(), priceText());

    robot.GoTo(*Truck().MenuTag_FindMenuTag(kMenu));
    robot.Shot("menu_board");
    robot.Press(KQInteractionType::MenuTag_SetPrice);
    const auto& card = *robot.WaitFor<KQPfUIQueryRecipePrice>("the price")._menuPriceItem;
    ASSERT_EQ(card.RecipeType(), kMenu);
    robot.TapOn(*card._btnMinus);
    robot.TapOn(*card._btnConfirm);
    robot.WalkTo(Truck().GetNode().TransformPoint({3.5f, 0, 0}));
    // Serves as the new baseline: the phone has to bring the price below this one, not just below
    // the first.
    const float lowered = Archives().FoodTruckMenuPrice().GetPriceOf(kMenu);
    EXPECT_LT(lowered, price);
    EXPECT_EQ(shown(), priceText());

    robot.TapOn(robot.WaitFor<KQPfUIMenuPlaying>("the HUD").ButtonPhoneForOrder());
    robot.TapLabel(KQLocaleHandler::StringOf(KQTabMenuItemType::Play_Manage));
    robot.TapLabel(KQLocaleHandler::StringOf(KQTabMenuItemType::Play_Manage_MenuPrice));
    robot.WaitUntil("the price card", [] {
        return sight::Find<KQPfUIOrderAppPageManageMenuPriceItem>(
            [](const auto& item) { return item.RecipeType() == kMenu; });
    });
    // The wait above only tells that the card is there, so it is looked up again to get at its
    // buttons.
    const auto& row = *sight::Find<KQPfUIOrderAppPageManageMenuPriceItem>(
        [](const auto& item) { return item.RecipeType() == kMenu; });
    robot.TapOn(*row._btnMinus);
    robot.TapOn(*row._btnConfirm);
    robot.TapOn(*robot.WaitFor<KQPfUIOrderApp>("the phone")._btnExit);
    EXPECT_LT(Archives().FoodTruckMenuPrice().GetPriceOf(kMenu), lowered);
    EXPECT_EQ(shown(), priceText());
}

}  // namespace
