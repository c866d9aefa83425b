#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/payment_method.h"
#include "game/people/customer.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/terms.h"
#include "game/ui/kit/popups/banners.h"
#include "game/ui/tutorial/tutorial_tap.h"
#include "tests/play/play_test.h"
#include "tools/robot/garage.h"

namespace {

using FirstDay = PlayTest;

float Hours() { return float(GameManager().DayAndNight().GetCurrentTime().TotalHours()); }

// The first day's clock runs from the opening, lessons or not, and so does a relaunched one.
TEST_F(FirstDay, TheClockRunsFromTheOpeningThroughTheLessons) {
    const float opening = float(Tables().StoreOption.OpeningHour);
    EnterStore();
    const float start = Hours();
    EXPECT_LT(start, opening + 0.25f);
    robot.Wait(60);
    EXPECT_NEAR(Hours(), start + 1, 0.02f);
    EXPECT_EQ(jobs::CurrentTask(), KQTask::Task_CheckoutCustomer) << "still in the lessons";

    Relaunch();
    const float resumed = Hours();
    EXPECT_GE(resumed, start + 1);
    robot.Wait(60);
    EXPECT_NEAR(Hours(), resumed + 1, 0.02f);
}

// Closing refunds the orders that the payment lesson took, so a day that closes before they are
// served leaves the next day's lessons to start again from the payments, with new customers; else
// they would cook and serve for orders that are gone.
TEST_F(FirstDay, ADayClosedBeforeTheLessonsOrdersAreServedTakesThemAgainTheNextDay) {
    EnterStore();
    jobs::TakeLessons(robot);
    std::vector<Bill> bills;
    while (jobs::CurrentTask() == KQTask::Task_CheckoutCustomer)
        jobs::DoStoreTask(robot, bills);
    jobs::DoStoreTask(robot, bills);
    robot.WaitUntil(
        "the closing hour", [] { return Hours() >= float(Tables().StoreOption.ClosingHour); },
        15 * 60);
    jobs::CloseBranch(robot);
    jobs::WaitForGarage(robot);
    const int payments = Tables().TaskInfo.FindFirstTask(KQTask::Task_CheckoutCustomer);
    EXPECT_EQ(Archives().PlayerTask().Play_GetCurrentWorkingTaskIndex(), payments);
    EXPECT_EQ(Archives().PlayerTask().Play_GetTaskClearedCount(payments), 0);

    garage_jobs::EnterGarage(robot);
    garage_jobs::StartSelling(robot, Archives().GlobalItems().CurrentBranch());
    EnterStore();
    while (jobs::CurrentTask() != KQTask::Task_CompleteBusinessDay)
        ASSERT_TRUE(jobs::DoStoreTask(robot, bills)) << int(jobs::CurrentTask());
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
