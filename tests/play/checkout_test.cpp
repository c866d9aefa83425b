/*
 * Plays the counter's payments by card and cash through the robot, and checks what they do to the
 * player's money and to the list of waiting orders. Most tests open a payment of the type they
 * need, read the money after that, and then enter a right or wrong amount. The rest watch the
 * screen around a payment: the closing lesson that must not cut in, quick taps that must not get
 * lost, and buttons that must not lie over a sliding panel.
 */
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/core/objects/cash_item.h"
#include "game/dialogs/checkout/checkout_card.h"
#include "game/dialogs/checkout/checkout_cash.h"
#include "game/dialogs/kitchen/cooking_panels.h"
#include "game/dialogs/kitchen/order_board.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/menu_serve_table.h"
#include "game/kitchen/machines/machine.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/hud/menu_playing.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/tutorial/overlays.h"
#include "game/ui/tutorial/slide_in_panels.h"
#include "tests/play/play_test.h"
#include "tools/robot/screen_layers.h"

namespace {

class AtTheCounter : public PlayTest {
protected:
    AtTheCounter() {
        SkipGuidance();
        // Stocked in the constructor, so the ingredients are in the records before a test enters
        // the store.
        for (const KQType type : {KQType::Ingredient_HotDog_Bun, KQType::Ingredient_HotDog_Sausage,
                                  KQType::Ingredient_HotDog_Ketchup})
            Records().IngredientsStorage().AddIngredientInStorage(KQType::IngredientsStorage, type,
                                                                  20, true);
    }

    static KQPfCounterBase& Counter() { return *Truck()._counterFront; }
    template <class T>
    T& Panel() const {
        // Takes the last match under the player's node. The panel must already be there, as back()
        // has no meaning on an empty list; OpenPaymentBy sees to that for the payment panels.
        return *Player().GetNode().GetAllInChildren<T>().back();
    }
    static int OrderCount() {
        return Records().CustomerWaitingMenu().GetCountForCustomerWaitingMenuForAll();
    }

    /// Counts the close button's lesson as never shown, so that it comes at the closing hour.
    static void ShowTheClosingLessonAgain() {
        // The count can be added to but is not set outright here, so adding its own negative
        // brings it to zero: 3 shown, plus -3, is 0.
        auto& tutorial = Archives().Tutorial();
        tutorial.AddTutorialShowCountForTutorialID(
            TutorialID::MenuButton_CloseBranch,
            -tutorial.GetTutorialShowCountForTutorialID(TutorialID::MenuButton_CloseBranch), true);
    }

    /// Takes the payments of those who come first and pay otherwise.
    Bill OpenPaymentBy(KQPaymentType type) {
        // Returns with the wanted payment still open. Payments of the other type are settled with
        // the exact amount so that the next customer can come, and each of them changes the money
        // and the orders. A test must therefore read its starting figures after this call, not
        // before it.
        for (;;) {
            const Bill bill = jobs::OpenPayment(robot, Counter());
            if (bill.type == type)
                return bill;
            jobs::EnterAmount(robot, jobs::AmountDue(bill));
        }
    }
};

TEST_F(AtTheCounter, AWrongCardAmountMovesNoMoneyAndCanBePutRight) {
    EnterStore();
    const Bill bill = OpenPaymentBy(KQPaymentType::CreditCard);
    const float money = Money();
    const int orders = OrderCount();

    // One cent too much is enough for a refusal. The payment stays open, so the next EnterAmount
    // puts the right sum into the same one.
    jobs::EnterAmount(robot, bill.total + 0.01f);
    EXPECT_TRUE(Shows(terms::TextPaymentIncorrect));
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(OrderCount(), orders);

    jobs::EnterAmount(robot, bill.total);
    // After the relaunch the figures come from the save, which shows that the payment was written
    // and not just counted in memory.
    Relaunch();
    EXPECT_NEAR(Money(), money + bill.total, 0.001f);
    EXPECT_EQ(OrderCount(), orders + 1);
}

TEST_F(AtTheCounter, ShortChangeIsRefusedAndGenerousChangeCostsThePlayer) {
    EnterStore();
    Bill bill = OpenPaymentBy(KQPaymentType::Cash);
    // A customer who pays the exact sum is due no change, and a cent less than 0 cannot be handed
    // out. Such payments are settled with 0 until one comes that needs change.
    while (jobs::AmountDue(bill) == 0) {
        jobs::EnterAmount(robot, 0);
        bill = OpenPaymentBy(KQPaymentType::Cash);
    }
    const float money = Money();

    jobs::EnterAmount(robot, jobs::AmountDue(bill) - 0.01f);
    EXPECT_TRUE(Shows(terms::TextPaymentNotEnough));
    EXPECT_EQ(Money(), money);

    // For a bill of 7 paid with 10 the change due is 3. Handing out 4 leaves the player 6, which
    // is the total less 1, and the report books that 1 as overpaid.
    jobs::EnterAmount(robot, jobs::AmountDue(bill) + 1);
    EXPECT_NEAR(Money(), money + bill.total - 1, 0.001f);
    EXPECT_FLOAT_EQ(Archives().DailyReport().GetTotalChangeOverpaidAmount(kTruck), 1);
}

TEST_F(AtTheCounter, APaymentThatIsLeftOpenIsTakenUpAgain) {
    EnterStore();
    const float money = Money();
    const Bill bill = jobs::OpenPayment(robot, Counter());
    jobs::Leave(robot);
    EXPECT_FALSE(Counter().IsOccupied());
    EXPECT_EQ(Money(), money);

    // The same cash as before shows that the customer's payment was kept rather than drawn anew.
    // The single order below shows that opening it twice did not book it twice.
    EXPECT_EQ(jobs::TakePayment(robot, Counter()).cash, bill.cash);
    EXPECT_NEAR(Money(), money + bill.total, 0.001f);
    EXPECT_EQ(OrderCount(), 1);
}

// The lesson that introduces the close button takes the whole screen and the next tap; when the
// closing hour comes in the middle of a payment, it waits until the payment is done.
TEST_F(AtTheCounter, TheClosingLessonWaitsForThePaymentInHand) {
    ShowTheClosingLessonAgain();
    EnterStore();
    const Bill bill = OpenPaymentBy(KQPaymentType::CreditCard);
    const float money = Money();
    const auto lesson = [] { return sight::Find<KQPfUITutorialMenuButton>() != nullptr; };
    // Sets the clock one second short of the closing hour, counted in seconds from midnight: a
    // closing hour of 20 gives 71999. The wait that follows carries it over the hour while the
    // card payment is still open.
    GameManager().DayAndNight().ResetElapsedSecondsWith(
        float(Tables().StoreOption.ClosingHour) * 3600 - 1);
    robot.Wait(2);
    ASSERT_TRUE(GameManager().DayAndNight().IsStoreClosingTime());
    EXPECT_FALSE(lesson());

    // A lesson over the keypad would swallow these taps, and the money would not move.
    jobs::EnterAmount(robot, bill.total);
    EXPECT_NEAR(Money(), money + bill.total, 0.001f) << "the keypad took every tap";
    EXPECT_TRUE(robot.TryWaitUntil(lesson, 2));
}

// Over the board of orders the lesson's blocker would take the tap on its X and leave the board
// open: it waits for the board to be closed, whether the X is tapped at once or a moment after the
// closing hour comes.
class ClosingOverTheBoard : public AtTheCounter, public testing::WithParamInterface<float> {};

TEST_P(ClosingOverTheBoard, TheClosingLessonWaitsForTheBoardOfOrdersToClose) {
    const float tapAfter = GetParam();
    ShowTheClosingLessonAgain();
    EnterStore();
    KQPfMenuServeTable& window = *Truck()._menuServeTableFront;
    jobs::WorkAt(robot, window);
    auto& board = robot.WaitFor<KQPfUIMenuServeTableApp>("the board");
    robot.WaitUntil("the board at rest",
                    [&] { return sight::TouchPointOf(board._btnExit->GetNode()).has_value(); });
    // Where the player sees the X, whatever comes over it.
    const Vec2 exit = *sight::TouchPointOf(board._btnExit->GetNode());
    const auto lesson = [] { return sight::Find<KQPfUITutorialMenuButton>() != nullptr; };
    GameManager().DayAndNight().ResetElapsedSecondsWith(
        float(Tables().StoreOption.ClosingHour) * 3600 - 0.5f);
    robot.WaitUntil("closing time",
                    [] { return GameManager().DayAndNight().IsStoreClosingTime(); });
    robot.Wait(tapAfter);
    // The lesson must still be held back at the moment of the tap, however long that came after
    // closing time.
    EXPECT_FALSE(lesson());

    robot.Tap(exit);
    EXPECT_TRUE(robot.TryWaitUntil([&] { return !window.IsOccupied(); }, 2))
        << "the first tap on X closes the board";
    EXPECT_TRUE(robot.TryWaitUntil(lesson, 2));
}

// At 0 the tap falls right at closing time; 1.5 seconds give a lesson that does not wait the time
// to show itself.
INSTANTIATE_TEST_SUITE_P(TapAfter, ClosingOverTheBoard, testing::Values(0.0f, 1.5f));

TEST_F(AtTheCounter, QuickTapsOnTheChangeAndTheKeypadAllCount) {
    EnterStore();
    constexpr int kTaps = 5;
    // The first tap finds the button, and the other four go straight to its point. Two of the
    // phone's steps are taken off each pause: with a step of 0.02 s it lasts 0.16 s instead of 0.2
    // s.
    const auto tapQuickly = [&](const KQPfUISimpleButton& button) {
        robot.TapOn(button);
        const Vec2 point = *sight::TouchPointOf(button.GetNode());
        for (int tap = 1; tap < kTaps; ++tap) {
            robot.Wait(0.2f - float(robot.Phone().step) * 2);
            robot.Tap(point);
        }
    };

    OpenPaymentBy(KQPaymentType::Cash);
    tapQuickly(*Panel<KQPfUICheckoutCash>().ButtonOf(KQCashType::Bill_1));
    EXPECT_EQ(int(GetScenes().FindAll<KQPfCashItem>().size()), kTaps);
    jobs::EnterAmount(robot, 0);

    OpenPaymentBy(KQPaymentType::CreditCard);
    auto& keypad = Panel<KQPfUICheckoutCard>();
    tapQuickly(*keypad.ButtonOf(KQPfUICheckoutCard::Key::Digit1));
    // Compared as text, so a single lost tap shows as a missing digit.
    EXPECT_EQ(keypad._textCurrentValue->Text(), "11111");
}

// The payments' panels and the station's list slide in and out along the right edge, past the
// button that leaves and the HUD's close and phone buttons: those stand aside while a panel slides,
// and are back once it rests.
TEST_F(AtTheCounter, NoButtonLiesOverAPanelWhileItSlides) {
    EnterStore();
    const KQPfUIMenuPlaying& hud = robot.WaitFor<KQPfUIMenuPlaying>("the HUD");
    // Finds the sliding panel that a node belongs to, a payment's or the station's, and gives null
    // for a node outside both.
    const auto panelOf = [](const Node& node) -> const Component* {
        if (const auto* payment = node.GetInParent<KQPfUICheckoutMethodBase>())
            return payment;
        return node.GetInParent<CookingPanelBase>();
    };
    // Inside the HUD's right layout a simple button counts; elsewhere just the panel that slides
    // in with a button. Other nodes give null and their overlaps are ignored.
    const auto buttonOf = [&](const Node& node) -> const Component* {
        if (node.IsInside(hud._layoutRight->GetNode()))
            return node.GetInParent<KQPfUISimpleButton>();
        return node.GetInParent<SlideInButtonPanel>();
    };
    // A set, so that an overlap lasting many frames is reported once by its two names.
    std::set<std::string> over;
    // Runs on the robot's frames through all the steps below. An overlap does not say which of its
    // two nodes is the panel, so both orders are tried.
    robot.onFrame = [&] {
        for (const screen_layers::Overlap& overlap : screen_layers::UnmeantOverlaps())
            for (const auto& [a, b] : {std::pair{overlap.a.node, overlap.b.node},
                                       std::pair{overlap.b.node, overlap.a.node}})
                if (const Component* panel = panelOf(*a))
                    if (const Component* button = buttonOf(*b))
                        over.insert(button->GetNode().Name() + " on " + panel->GetNode().Name());
    };
    for (const KQPaymentType type : {KQPaymentType::Cash, KQPaymentType::CreditCard}) {
        const Bill bill = OpenPaymentBy(type);
        // The waits leave the hook running while the panel slides in and, after the payment, out
        // again.
        robot.Wait(1);
        jobs::EnterAmount(robot, jobs::AmountDue(bill));
        robot.Wait(1);
    }
    jobs::WorkAt(robot, Station());
    robot.Wait(1);
    // The hook refers to locals of this test, so it is taken off before they go out of scope.
    robot.onFrame = nullptr;
    EXPECT_THAT(over, testing::IsEmpty());

    // Buttons hidden for good would also pass the check above, so they must be visible and open to
    // a tap again now that the panel rests.
    const KQPfUISimpleButton& phone = hud.ButtonPhoneForOrder();
    EXPECT_TRUE(phone.IsVisible());
    EXPECT_TRUE(sight::TouchPointOf(phone.GetNode()).has_value());
    const auto* leave = sight::Find<KQPfUIQueryExitFacility>();
    ASSERT_TRUE(leave);
    EXPECT_TRUE(sight::TouchPointOf(leave->_btnExitFacility->GetNode()).has_value());
}

}  // namespace
