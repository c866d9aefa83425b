#pragma once

#include "game/catalog/catalog.h"

class KQPfCounterBase;
class KQTaskMyGameMain;

/// What a customer has to pay, and with what.
struct Bill {
    KQPaymentType type = KQPaymentType::None;
    float total = 0;
    float cash = 0;  ///< Handed over; 0 for a card.
};

struct PaymentVerdict {
    bool isAccepted = false;
    float credited = 0;          ///< Negative when more change is given than cash was received.
    float extraChange = 0;       ///< Beyond what was due.
    std::string_view complaint;  ///< The term of a refusal; may be empty.
};

/// `value` is the amount typed for a card, or the change counted out for cash. Too much change
/// passes while it is within the allowance and leaves something in the wallet.
PaymentVerdict JudgePayment(const Bill& bill, float value, float wallet);

/// Judges the payment of the counter's customer, who answers it. One that is accepted is credited
/// and booked, its order is queued for the serve table, and the counter is free for the next. A
/// refusal changes nothing. `task` may be null.
bool SettlePayment(KQPfCounterBase& counter, KQPaymentType paymentType, float value,
                   KQWorkedBy workedBy, KQTaskMyGameMain* task);
