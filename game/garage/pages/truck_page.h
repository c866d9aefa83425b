#pragma once

#include "game/garage/garage_app_page.h"
#include "game/tables/task_info.h"

/// The truck tab: recipes, prices, upgrades and crew. It only hands the truck that is selected in
/// the app down to its sub-pages, each of which draws it.
class KQPfUIGarageMenuAppPageTruck : public KQPfUIGarageAppPageBase {
public:
    /// A truck that the player does not own is not shown.
    void OnCurrentFoodTruckChanged(KQFoodTruckType truck) override;

private:
    KQFoodTruckType _currentFoodTruckType = KQFoodTruckType::None;
};

/// A sub-page of the truck tab. Its refreshes carry the truck first; it keeps the last one.
class TruckSubPage : public KQPfUIGarageAppPageBase {
public:
    KQFoodTruckType CurrentFoodTruck() const { return _currentFoodTruckType; }

protected:
    void OnShowPage() override;

    /// Draws the current truck, which has a kind.
    virtual void _OnRefreshTruck() = 0;
    /// This page and its children, for the current truck.
    void _RefreshForCurrentTruck();
    /// A page draws itself only while it shows, and again each time that it comes into view.
    bool _IsInView() const { return _pivotShow && _pivotShow->IsActiveInHierarchy(); }

    KQFoodTruckType _currentFoodTruckType = KQFoodTruckType::None;
    KQFoodTruckKind _currentFoodTruckKind = KQFoodTruckKind::None;

private:
    void _OnRefreshUI(const Value& param1, const Value& param2, const Value& param3) final;
};
