/*
 * Settles what a customer pays at a counter. The judging part works on plain numbers and yields a
 * verdict; the rest acts on it. A refusal ends with a sound and the customer's complaint, and the
 * customer stays at the counter for another try. An accepted payment runs through thanks, tip,
 * bookkeeping and the queue for the serve table inside one archive transaction, and the counter is
 * cleared after that. The credited amount in the verdict is what the wallet, the achievement and
 * the queued order all use.
 */
#include "game/kitchen/front/checkout.h"

#include "game/archive/archive_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/economy.h"
#include "game/core/managers.h"
#include "game/core/money.h"
#include "game/core/wallet.h"
#include "game/flow/store_day/store_day.h"
#include "game/kitchen/front/counter_base.h"
#include "game/kitchen/front/pos_device.h"
#include "game/people/customer.h"
#include "game/tables/locale_handler.h"
#include "game/tables/terms.h"
#include "game/ui/kit/popups/banners.h"

namespace {

// Whole cents make amounts comparable without float noise: 7.5 becomes 750.
int CentsOf(float money) { return RoundToInt(double(AfxGlobal::RoundMoney(money)) * 100); }

PaymentVerdict JudgeChange(const Bill& bill, float given, float wallet) {
    // What the sale really brings in: 20 in cash with 8 handed back is 12, even if the bill was
    // 12.50.
    const float credited = AfxGlobal::RoundMoney(bill.cash - given);
    // For that bill 7.50 is due, so 8 gives 800 - 750 = 50 cents extra, while 7 gives -50 and is
    // too little.
    const int extraCents = CentsOf(given) - CentsOf(bill.cash - bill.total);
    if (extraCents < 0)
        return {.complaint = terms::TextPaymentNotEnough};

    const float allowance =
        AfxNumberBalancing::AllowableMaxChangeInCashPayment(bill.total, bill.cash);
    // Exact change skips both tests. The allowance is compared with the whole change, not with the
    // extra part. The wallet must stay above zero: a credit of -5 with 5 in it leaves 0 and is
    // refused.
    if (extraCents > 0 && (CentsOf(given) > CentsOf(allowance) || CentsOf(credited + wallet) <= 0))
        return {.complaint = terms::TextPaymentTooHigh};
    return {.isAccepted = true, .credited = credited, .extraChange = float(extraCents) / 100};
}

// A payment type other than cash or card makes no sound.
void PlayTillSound(KQPaymentType type, bool success) {
    AudioManager& audio = *Hub().Audio;
    if (type == KQPaymentType::Cash)
        success ? audio.PlaySfxCashCheckoutSuccess() : audio.PlaySfxCashCheckoutFail();
    else if (type == KQPaymentType::CreditCard)
        success ? audio.PlaySfxCardCheckoutSuccess() : audio.PlaySfxCardCheckoutFail();
}

void Complain(KQPfNPCCustomer& customer, const PaymentVerdict& verdict) {
    customer.PlaySfxPaymentResult(false);
    customer.InvokeAnim(KQNPCAnimType::Customer_Payment_Fail);
    // A payment type that can't be judged is refused without a term, so the customer reacts but no
    // banner appears.
    if (!verdict.complaint.empty())
        KQPfUIPaymentErrorMessage::Instance()->ShowErrorMessage(Localized(verdict.complaint));
}

void Thank(KQPfNPCCustomer& customer, const PaymentVerdict& verdict, bool byPlayer) {
    KQPfUIPaymentErrorMessage& banner = *KQPfUIPaymentErrorMessage::Instance();
    // Takes down the complaint that an earlier refused attempt may have left on the same banner.
    banner.HideErrorMessage(0);
    if (verdict.extraChange <= 0) {
        if (byPlayer)
            customer.PlaySfxPaymentResult(true);
        customer.InvokeAnim(KQNPCAnimType::Customer_Payment_Success);
        return;
    }
    customer.PlaySfxPaymentResultWityJoy();
    customer.InvokeAnim(KQNPCAnimType::Customer_Payment_Success_With_Joy);
    const std::string format = Localized(terms::TextPaymentExtraChangeFormat);
    // The amount is shown only if the translated format has a place for it.
    if (HasPlaceholders(format, 1))
        banner.ShowErrorMessage(
            FormatText(format, AfxGlobal::PriceToString(verdict.extraChange, false, false, true)));
}

void BookSale(KQFoodTruckType truck, const KQPfNPCCustomer& customer, const PaymentVerdict& verdict,
              KQWorkedBy workedBy, KQTaskMyGameMain* task) {
    if (verdict.extraChange > 0)
        Archives().DailyReport().AddChangeOverpaidInfo(
            truck, customer.GetMenuToOrder(), customer.CustomerType(), verdict.extraChange, true);
    // Without a task the day's sales and customer count are skipped; the achievement and the
    // wallet are still updated below.
    if (task) {
        for (KQMenuType menu : customer.GetMenuToOrder())
            task->DailyReport_AddIncomeForSales(truck, menu, false);
        task->DailyReport_AddCustomerCount(truck, true);
    }
    Archives().Achievements().TryToUpdateValue(workedBy, KQAchievementType::EarnMoney, true,
                                               verdict.credited, {}, true, true);
    // The amount can be negative, when more change went out than cash came in.
    ChangeMoneyWithEffect(verdict.credited);
}

// Relies on SettlePayment having made sure that the truck's archive data exists.
void QueueOrder(const KQPfCounterBase& counter, const KQPfNPCCustomer& customer, float paid) {
    counter.FoodTruck_GetFoodTruckArchiveData()->CustomerWaitingMenu().AddCustomerWaitingMenu(
        GetMenuServeTableFor(counter.InteractableType()), customer.CurrentCustomerOrderID(),
        customer.NPC_ID, customer.CustomerType(), paid, customer.TipOnCounter(),
        customer.TipOnTable(), counter.FoodTruck_GetParentFoodTruckType(),
        customer.GetMenuToOrder(), true);
}

}  // namespace

PaymentVerdict JudgePayment(const Bill& bill, float value, float wallet) {
    if (bill.type == KQPaymentType::Cash)
        return JudgeChange(bill, value, wallet);
    // The default verdict: not accepted, nothing credited and no complaint.
    if (bill.type != KQPaymentType::CreditCard)
        return {};
    // A card has to match to the cent: for 12.50, both 12.49 and 12.51 are refused. The wallet
    // plays no part.
    if (CentsOf(value) != CentsOf(bill.total))
        return {.complaint = terms::TextPaymentIncorrect};
    return {.isAccepted = true, .credited = AfxGlobal::RoundMoney(value)};
}

bool SettlePayment(KQPfCounterBase& counter, KQPaymentType paymentType, float value,
                   KQWorkedBy workedBy, KQTaskMyGameMain* task) {
    KQPfPosDeviceBase* display = counter.PosDevice();
    KQPfNPCCustomer* customer = counter.PendingCustomer();
    if (!display || !customer) {
        PlayTillSound(paymentType, false);
        return false;
    }
    // Tested before anything is judged or booked, because QueueOrder uses this data without a test
    // of its own.
    if (!counter.FoodTruck_GetFoodTruckArchiveData())
        return false;

    // Comes before the judgement, so the display is given the counted change even when it is then
    // refused.
    if (paymentType == KQPaymentType::Cash)
        display->SetPaymentCashGiving(value);
    const Bill bill{paymentType, counter.PendingPaymentTotalPrice(), counter.PendingPaymentCash()};
    const PaymentVerdict verdict = JudgePayment(bill, value, Archives().Items().Money());
    if (!verdict.isAccepted) {
        PlayTillSound(paymentType, false);
        Complain(*customer, verdict);
        return false;
    }

    // The money, the tip, the day's figures and the order that is owed reach the disk together.
    const ArchiveTransaction sale;
    const bool byPlayer = workedBy == KQWorkedBy::ByPlayer;
    display->NotifyPaymentCorrect(byPlayer);
    Thank(*customer, verdict, byPlayer);
    customer->SetDidPaymentComplete(true);
    customer->TryToLeaveCounterTip(&counter, byPlayer);
    display->NotifyCustomerLeave();

    BookSale(counter.FoodTruck_GetParentFoodTruckType(), *customer, verdict, workedBy, task);
    // Success is heard only when the player works the till; a failure is heard whoever does.
    if (byPlayer)
        PlayTillSound(paymentType, true);
    QueueOrder(counter, *customer, verdict.credited);
    // The counter forgets the customer and the payment here, so the task check below goes through
    // the local pointer.
    counter.ClearCustomer();
    if (task && task->CanUseInCheckoutTask(customer->GetMenuToOrder()))
        task->UserTask_ProcessComplete(KQTask::Task_CheckoutCustomer);
    return true;
}
