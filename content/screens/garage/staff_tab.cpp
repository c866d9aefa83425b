#include "content/screens/garage/garage_app.h"
#include "game/garage/garage_app_page.h"

namespace garage_app {

void AddStaffTab(const phone::PageArea& area) {
    phone::AddPage<KQPfUIGarageAppPageBase>(area, KQTabMenuItemType::Garage_Main_CrewManagement);
}

}  // namespace garage_app
