#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/payment_method.h"
#include "game/people/customer.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/kit/popups/banners.h"
#include "game/ui/tutorial/tutorial_tap.h"
#include "tests/play/play_test.h"

namespace {

using FirstDay = PlayTest;

float Hours() { return float(GameManager().DayAndNight().GetCurrentTime().TotalHours()); }

// Played slowly, the lessons would otherwise outlast the day, and its report would show two
// customers. The clock starts with the task that ends the day, and a relaunch keeps to that.
TEST_F(FirstDay, TheClockWaitsForTheLessonsAndStartsWithTheSellingOnItsOwn) {
    const float opening = float(Tables().StoreOption.OpeningHour);
    EnterStore();
    robot.Wait(60);
    EXPECT_NEAR(Hours(), opening, 0.01f);

    robot.GetEngine().Quit();
    while (jobs::CurrentTask() != KQTask::Task_CompleteBusinessDay)
        Archives().PlayerTask().Play_SetCurrentTaskComplete(true);
    Relaunch();
    robot.Wait(60);
    EXPECT_NEAR(Hours(), opening + 1, 0.05f);
}

// The hint to tap the cash or the card, its hand and the outline wait for the customer to hold
// it up over the counter: before that they would point at an empty spot.
TEST_F(FirstDay, TheCountersHintsComeOnlyWithTheCashOrCardHeldOut) {
    EnterStore();
    jobs::TakeLessons(robot);
    KQPfCounterBase& counter = *Truck()._counterFront;
    jobs::WorkAt(robot, counter);
    const std::string hint = Localized(terms::WhatToDoTapPaymentMethod);
    for (int payment = 0; payment < 2; ++payment) {
        int early = 0;
        const bool hinted = robot.TryWaitUntil(
            [&] {
                const KQPfNPCCustomer* customer = counter.PendingCustomer();
                const bool shown = KQPfUIWhatToDo::Instance()->IsShowing(hint) ||
                                   sight::Find<KQPfUITutorialTap>() ||
                                   (customer && customer->_paymentMethod->IsOutlingShowing());
                early += shown && !(customer && customer->PaymentMethod_IsHeldOut());
                return shown && customer;
            },
            60);
        EXPECT_TRUE(hinted) << payment;
        EXPECT_EQ(early, 0) << payment;
        jobs::TakePayment(robot, counter);
    }

    // Those were the lesson's payments: the task has moved on, and its hints go with it.
    ASSERT_NE(jobs::CurrentTask(), KQTask::Task_CheckoutCustomer);
    const int handsShown = Archives().Tutorial().GetTutorialShowCountForTutorialID(
        TutorialID::TapPaymentMethod_UIHand);
    ASSERT_TRUE(robot.TryWaitUntil(
        [&] {
            const KQPfNPCCustomer* customer = counter.PendingCustomer();
            return customer && customer->_paymentMethod->IsOutlingShowing();
        },
        120));
    robot.Wait(0.5f);
    EXPECT_FALSE(KQPfUIWhatToDo::Instance()->IsShowing(hint));
    EXPECT_EQ(Archives().Tutorial().GetTutorialShowCountForTutorialID(
                  TutorialID::TapPaymentMethod_UIHand),
              handsShown);
}

}  // namespace
