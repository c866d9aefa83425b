#pragma once

#include "game/order_app/order_app_page.h"

class BankOffers;

class KQPfUIOrderAppPageBank : public RelayingOrderAppPage {};

/// Money and energy for videos.
class KQPfUIOrderAppPageBankBank : public KQPfUIOrderAppPageBase {
public:
    // Set by the template.
    Ref<BankOffers> _offers;

private:
    void _MyAwake() override;
};
