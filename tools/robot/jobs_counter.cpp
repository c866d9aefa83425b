/*
 * Takes a customer's payment at the counter in steps that follow the player's checkout status:
 * waiting for a customer, waiting for the card or cash, waiting for the amount. OpenPayment goes
 * through the first two and reads the bill, AmountDue works out the figure, and EnterAmount
 * answers the open panel. TakePayment runs them in that order, while a caller using them singly
 * may enter another amount.
 */
#include "game/core/money.h"
#include "game/dialogs/checkout/checkout_card.h"
#include "game/dialogs/checkout/checkout_cash.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/payment_method.h"
#include "game/people/customer.h"
#include "game/player/character_player.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "tools/robot/jobs.h"

namespace jobs {
namespace {

using Status = KQPfCharacterPlayer::KQPlayerCheckoutStatus;

constexpr float kCustomerSeconds = 120;
/// Seconds that a customer takes to hold out the card or the cash.
constexpr float kHandOverSeconds = 1;

// Taps the whole digits, then the dot and the fraction. The digits 1, 2 and a fraction of 5 become
// the keys 1, 2, dot, 5; without fraction digits the dot is left out too.
void Type(Robot& robot, const KQPfUICheckoutCard& keypad, float amount) {
    using Key = KQPfUICheckoutCard::Key;
    const AfxGlobal::AmountDigits digits = AfxGlobal::SpliteFloatToDigits(amount, 100);
    for (const int digit : digits.integerPart)
        robot.TapOn(*keypad.ButtonOf(Key{digit}));
    if (!digits.fractionalPart.empty())
        robot.TapOn(*keypad.ButtonOf(Key::Dot));
    for (const int digit : digits.fractionalPart)
        robot.TapOn(*keypad.ButtonOf(Key{digit}));
}

void CountOut(Robot& robot, const KQPfUICheckoutCash& drawer, float amount) {
    // Whole cents keep the subtraction exact. A float of 3.3 is really a little less, and cutting
    // off 329.99999 would lose a cent, whereas rounding gives 330.
    int cents = RoundToInt(double(amount) * 100);
    // Each piece is used as often as it fits before the next one gets its turn: of 330 cents, a
    // piece of 100 takes three taps and leaves 30. A piece without a button in this drawer is
    // passed over, and the later ones have to make up the rest.
    for (const KQCashType piece : DescriptorElement::GetAllCashTypes())
        if (const KQPfUISimpleButton* button = drawer.ButtonOf(piece))
            for (; cents >= CashAmountOfInCent(piece); cents -= CashAmountOfInCent(piece))
                robot.TapOn(*button);
}

/// A panel that has been answered still slides out for a while.
KQPfUICheckoutMethodBase& NewestPanel(const Robot& robot) {
    const auto panels = robot.Player().GetNode().GetAllInChildren<KQPfUICheckoutMethodBase>();
    if (panels.empty())
        FailPlay("no payment is open");
    return *panels.back();
}

}  // namespace

Bill OpenPayment(Robot& robot, KQPfCounterBase& counter) {
    WorkAt(robot, counter);
    const KQPfCharacterPlayer& player = robot.Player();
    robot.WaitUntil(
        "a customer at the counter",
        [&] { return player.CheckoutStatus() != Status::Checkout_WaitCustomer; }, kCustomerSeconds);
    robot.Wait(kHandOverSeconds);

    // The status may have moved past this point already, with the panel open, and then there is
    // nothing left to tap.
    if (player.CheckoutStatus() == Status::Checkout_WaitPayFromCustomer) {
        robot.Shot("customer_pays");
        robot.TapObject(*counter.PendingCustomer()->_paymentMethod);
    }
    robot.WaitUntil("the keypad or the drawer", [&] {
        return player.CheckoutStatus() == Status::Checkout_WaitPaymentComplete;
    });
    return {counter.PendingPaymentType(), counter.PendingPaymentTotalPrice(),
            counter.PendingPaymentCash()};
}

// For 12.50 paid with a 20 in cash this is the change, 7.50; by card it is the total itself,
// 12.50.
float AmountDue(const Bill& bill) {
    return AfxGlobal::RoundMoney(bill.type == KQPaymentType::Cash ? bill.cash - bill.total
                                                                  : bill.total);
}

void EnterAmount(Robot& robot, float amount) {
    const KQPfUICheckoutMethodBase& panel = NewestPanel(robot);
    // Clears what an earlier try has left on the panel, except while the checkout tutorial is
    // running.
    if (!panel.IsCheckoutTutorialStarted())
        robot.TapOn(*panel._btnReset);
    if (const auto* keypad = As<const KQPfUICheckoutCard>(&panel))
        Type(robot, *keypad, amount);
    else
        CountOut(robot, *As<const KQPfUICheckoutCash>(&panel), amount);
    robot.Shot(panel.PaymentType() == KQPaymentType::Cash ? "cash_drawer" : "card_keypad");
    robot.TapOn(*panel._btnConfirm);
}

Bill TakePayment(Robot& robot, KQPfCounterBase& counter) {
    const Bill bill = OpenPayment(robot, counter);
    // Held from before the confirmation, since the counter may turn to its next customer once the
    // payment is through, and the wait has to ask the one who paid.
    const Lease<KQPfNPCCustomer> customer = counter.PendingCustomer();
    EnterAmount(robot, AmountDue(bill));
    robot.WaitUntil("the payment to be accepted",
                    [&] { return customer && customer->DidPaymentComplete(); });
    return bill;
}

}  // namespace jobs
