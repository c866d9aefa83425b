#pragma once

#include "game/garage/garage_app_page.h"

class KQPfUIButtonStartSelling;
class KQPfUICheckButton;
class KQPfUIRadioButtonGroup;
class KQPfUIRadioButtonGroupButton;

/// The root of the garage's phone: the main tabs, a row of the owned trucks and one of the owned
/// branches, each ending in "+" while something is left to buy, the start-selling button and the
/// boost's check. It tells the controller which tab has opened, and passes the selected truck and
/// branch down to the open page.
///
/// It opens no tab by itself: the controller does that once the garage has set itself up.
class KQPfUIGarageMenuApp : public KQPfUIGarageAppPageBase {
public:
    // Set by the template.
    Ref<KQPfUIRadioButtonGroup> _radioGroupFoodTrucks;
    Ref<KQPfUIRadioButtonGroup> _radioGroupBranches;
    Ref<KQPfUIButtonStartSelling> _btnUIStartSelling;
    Ref<KQPfUICheckButton> _checkXPBoost;

    Callback<void(KQFoodTruckType)> OnRadioButtonFoodTruckSelectionChanged;
    Callback<void(KQCityType)> OnRadioButtonBranchSelectionChanged;
    Action OnButtonStartSelling;
    Action OnCheckButtonXPBoostClicked;
    /// A main tab or a sub tab has opened: the main tab, its sub tab, and the two selections.
    Callback<void(KQTabMenuItemType, KQTabMenuItemType, KQCityType, KQFoodTruckType)>
        OnTabActivated;

    KQFoodTruckType CurrentSelectedFoodTruck() const { return _radioCurrentFoodTruck; }
    KQCityType CurrentSelectedBranch() const { return _radioCurrentBranch; }
    const std::vector<KQFoodTruckType>& OwnedFoodTrucks() const {
        return _allRetainedFoodTruckTypes;
    }
    const std::vector<KQCityType>& OwnedBranches() const { return _allRetainedBranchTypes; }

    /// Selects an owned truck or branch at once; the row shows it, and reports it, a frame later.
    void SelectRadioButtonFoodTruck(KQFoodTruckType truck);
    void SelectRadioButtonBranch(KQCityType branch);
    void ShowRadioButtonFoodTruck(bool show);
    void ShowRadioButtonBranch(bool show);

    void ButtonStartSelling_SetEnabled(bool enabled);
    void CheckButtonXPBoost_SetChecked(bool isChecked);
    /// The sparkle when the boost has just been switched on.
    void CheckButtonXPBoost_ShowCheckedEffect();

protected:
    void OnStart() override;
    void _MyAwake() override;
    void _OnActiveTabMenu(KQTabMenuItemType tab) override;
    void _OnActiveTabMenuInSubPage(const std::vector<PhonePage*>& pages) override;
    Routine _CoroutineTryToShowCurrentTaskTutorial(KQStaticTaskInfoData task) override;

private:
    void _RefreshOwnedFoodTrucks();
    void _RefreshOwnedBranches();
    void _RefreshRadioFoodTrucks();
    void _RefreshRadioBranches();
    void _SendCurrentRadioOptionToActivePage();
    void _OnRadioFoodTruckButtonSelectionChanged(KQPfUIRadioButtonGroupButton& button);
    void _OnRadioBranchButtonSelectionChanged(KQPfUIRadioButtonGroupButton& button);
    void _OnRadioFoodTruckButtonClickedPlus();
    void _OnRadioBranchButtonClickedPlus();
    void _OnFoodTruckPurchased(KQFoodTruckType truck);
    void _OnBranchPurchased(KQCityType branch);

    std::vector<KQFoodTruckType> _allRetainedFoodTruckTypes;
    bool _hasAllFoodTruckTypes = false;
    KQFoodTruckType _radioCurrentFoodTruck = KQFoodTruckType::None;
    std::vector<KQCityType> _allRetainedBranchTypes;
    bool _hasAllBranchTypes = false;
    KQCityType _radioCurrentBranch = KQCityType::None;
};
