#include "game/kitchen/front/counter_base.h"
#include "game/tables/terms.h"
#include "tests/play/play_test.h"

namespace {

class AtTheCounter : public PlayTest {
protected:
    AtTheCounter() {
        SkipGuidance();
        for (const KQType type : {KQType::Ingredient_HotDog_Bun, KQType::Ingredient_HotDog_Sausage,
                                  KQType::Ingredient_HotDog_Ketchup})
            Records().IngredientsStorage().AddIngredientInStorage(KQType::IngredientsStorage, type,
                                                                  20, true);
    }

    static KQPfCounterBase& Counter() { return *Truck()._counterFront; }
    static int OrderCount() {
        return Records().CustomerWaitingMenu().GetCountForCustomerWaitingMenuForAll();
    }

    /// Takes the payments of those who come first and pay otherwise.
    Bill OpenPaymentBy(KQPaymentType type) {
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

    jobs::EnterAmount(robot, bill.total + 0.01f);
    EXPECT_TRUE(Shows(terms::TextPaymentIncorrect));
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(OrderCount(), orders);

    jobs::EnterAmount(robot, bill.total);
    Relaunch();
    EXPECT_NEAR(Money(), money + bill.total, 0.001f);
    EXPECT_EQ(OrderCount(), orders + 1);
}

TEST_F(AtTheCounter, ShortChangeIsRefusedAndGenerousChangeCostsThePlayer) {
    EnterStore();
    Bill bill = OpenPaymentBy(KQPaymentType::Cash);
    while (jobs::AmountDue(bill) == 0) {
        jobs::EnterAmount(robot, 0);
        bill = OpenPaymentBy(KQPaymentType::Cash);
    }
    const float money = Money();

    jobs::EnterAmount(robot, jobs::AmountDue(bill) - 0.01f);
    EXPECT_TRUE(Shows(terms::TextPaymentNotEnough));
    EXPECT_EQ(Money(), money);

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

    EXPECT_EQ(jobs::TakePayment(robot, Counter()).cash, bill.cash);
    EXPECT_NEAR(Money(), money + bill.total, 0.001f);
    EXPECT_EQ(OrderCount(), 1);
}

}  // namespace
