/*
 * Passes the selected truck down as the first refresh value, and draws it on a sub-page just while
 * that page is in view. A hidden sub-page still stores the truck, so OnShowPage can draw it later.
 */
#include "game/garage/pages/truck_page.h"

#include "game/archive/archive_manager.h"

void KQPfUIGarageMenuAppPageTruck::OnCurrentFoodTruckChanged(KQFoodTruckType truck) {
    KQPfUIGarageAppPageBase::OnCurrentFoodTruckChanged(truck);
    _currentFoodTruckType = truck;
    if (truck != KQFoodTruckType::None && Archives().GlobalItems().HasFoodTruck(truck))
        RefreshPage(true, truck);
}

void TruckSubPage::OnShowPage() {
    KQPfUIGarageAppPageBase::OnShowPage();
    _RefreshForCurrentTruck();
}

void TruckSubPage::_RefreshForCurrentTruck() {
    if (_currentFoodTruckType != KQFoodTruckType::None)
        RefreshPage(true, _currentFoodTruckType);
}

void TruckSubPage::_OnRefreshUI(const Value& param1, const Value&, const Value&) {
    // An empty first value keeps the truck of the last refresh.
    if (param1.IsNone())
        return;
    _currentFoodTruckType = param1.Or(KQFoodTruckType::None);
    _currentFoodTruckKind = FoodTruckKindOf(_currentFoodTruckType);
    if (_currentFoodTruckType == KQFoodTruckType::None)
        return;
    // Forgetting a truck without a kind also stops OnShowPage from refreshing for it.
    if (_currentFoodTruckKind == KQFoodTruckKind::None) {
        _currentFoodTruckType = KQFoodTruckType::None;
        return;
    }
    if (_IsInView())
        _OnRefreshTruck();
}
