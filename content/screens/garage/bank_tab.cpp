#include "content/screens/garage/garage_app.h"
#include "game/garage/garage_app_page.h"

namespace garage_app {

void AddBankTab(const phone::PageArea& area) {
    phone::AddPage<KQPfUIGarageAppPageBase>(area, KQTabMenuItemType::Garage_Main_Bank);
}

}  // namespace garage_app
