#include "content/screens/garage/garage_app.h"
#include "game/garage/garage_app_page.h"

namespace garage_app {

void AddTruckTab(const phone::PageArea& area) {
    phone::AddPage<KQPfUIGarageAppPageBase>(area, KQTabMenuItemType::Garage_Main_TruckManagement);
}

}  // namespace garage_app
