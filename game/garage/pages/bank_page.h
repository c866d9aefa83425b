#pragma once

#include "game/garage/garage_app_page.h"

class BankOffers;

/// Money and energy for videos. The counters show the gain through the effect receiver.
class KQPfUIGarageMenuAppPageBank : public KQPfUIGarageAppPageBase {
public:
    // Set by the template.
    Ref<BankOffers> _offers;

private:
    void _MyAwake() override;
};
