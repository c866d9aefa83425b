#include "content/screens/garage/garage_app.h"
#include "content/screens/phone/cards.h"
#include "game/garage/pages/bank_page.h"
#include "game/ui/phone/bank_offers.h"

using namespace kit;

namespace garage_app {
namespace {

/// What the offers need, and the share of it that the garage's shorter phone has room for.
constexpr Vec2 kOffersSize{1100, 700};
constexpr float kOffersScale = 0.8f;

}  // namespace

void AddBankTab(const phone::PageArea& area) {
    auto& page =
        phone::AddPage<KQPfUIGarageMenuAppPageBank>(area, KQTabMenuItemType::Garage_Main_Bank);
    Image& well = AddWell(page._pivotMove, at::Fill());
    Node& offers = AddGroup(well, "Offers", at::Center(kOffersSize));
    offers.SetLocalScale(kOffersScale);
    page._offers = phone::AddBankOffers(offers);
}

}  // namespace garage_app
