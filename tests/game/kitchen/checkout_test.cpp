#include "game/kitchen/front/checkout.h"

#include "game/tables/terms.h"

#include <gtest/gtest.h>

namespace {

constexpr auto kCard = KQPaymentType::CreditCard;
constexpr auto kCash = KQPaymentType::Cash;

TEST(Checkout, JudgesToTheCent) {
    const struct {
        Bill bill;
        float value;
        float wallet;
        PaymentVerdict expected;
    } cases[] = {
        {{kCard, 12.35f}, 12.35f, 0, {true, 12.35f}},
        {{kCard, 12.35f}, 12.34f, 0, {.complaint = terms::TextPaymentIncorrect}},
        {{kCash, 12.35f, 20}, 7.65f, 0, {true, 12.35f}},
        {{kCash, 12.35f, 20}, 7.64f, 0, {.complaint = terms::TextPaymentNotEnough}},
        {{kCash, 12.35f, 20}, 8, 0, {true, 12, 0.35f}},
        {{kCash, 5, 5}, 0, 0, {true, 5}},
        {{kCash, 10, 20}, 23, 3.01f, {true, -3, 13}},
        {{kCash, 10, 20}, 23, 3, {.complaint = terms::TextPaymentTooHigh}},
        {{kCash, 10, 20}, 23.01f, 100, {.complaint = terms::TextPaymentTooHigh}},
        {{kCash, 40, 50}, 40.01f, 100, {.complaint = terms::TextPaymentTooHigh}},
        {{KQPaymentType::None, 5}, 5, 100, {}},
    };
    for (const auto& [bill, value, wallet, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} for {} of {}", value, bill.total, bill.cash));
        const PaymentVerdict verdict = JudgePayment(bill, value, wallet);
        EXPECT_EQ(verdict.isAccepted, expected.isAccepted);
        EXPECT_FLOAT_EQ(verdict.credited, expected.credited);
        EXPECT_FLOAT_EQ(verdict.extraChange, expected.extraChange);
        EXPECT_EQ(verdict.complaint, expected.complaint);
    }
}

TEST(Checkout, ExactChangeIsNeverRefusedOrCountedAsGenerous) {
    for (int cents = 1; cents <= 5000; ++cents) {
        const PaymentVerdict verdict =
            JudgePayment({kCash, float(cents) / 100, 50}, float(5000 - cents) * 0.01f, 0);
        ASSERT_TRUE(verdict.isAccepted && verdict.extraChange == 0) << cents;
    }
}

}  // namespace
