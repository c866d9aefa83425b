#include "content/screens/garage/garage_app.h"
#include "content/screens/phone/cards.h"
#include "game/garage/pages/bank_page.h"
#include "game/ui/phone/bank_offers.h"

namespace garage_app {

void AddBankTab(const phone::PageArea& area) {
    auto& page =
        phone::AddPage<KQPfUIGarageMenuAppPageBank>(area, KQTabMenuItemType::Garage_Main_Bank);
    page._offers = phone::AddBankOffers(page._pivotMove);
}

}  // namespace garage_app
