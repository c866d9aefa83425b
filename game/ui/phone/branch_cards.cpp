/*
 * Draws a branch's upgrade card and its truck sites from the archives and the static tables.
 * Choosing a branch or enabling the card leads to one full redraw, in which the current level
 * decides the price, the bar and which sites are open. Nothing is saved here: button taps go out
 * through callbacks, and a change of level shows only after another redraw.
 */
#include "game/ui/phone/branch_cards.h"

#include "game/archive/archive_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/bars/gliding_bars.h"
#include "game/ui/kit/buttons/simple_button.h"
#include "game/ui/phone/price_text.h"

void KQPfUIAssignFoodTruckBranchItem::OnCreate() {
    // Applied before the button check, so that even a site without an unassign button shows the
    // root of its mode from the start.
    SetAssignedMode(_assignedMode);
    if (!Wired(_btnUnassign))
        return;
    _btnUnassign->OnClick(this, [this] {
        if (_isButtonClickable && _assignedMode == KQAssignedMode::Assigned &&
            _assignedFoodTruck != KQFoodTruckType::None)
            _InvokeButtonUnassignTruck();
    });
}

void KQPfUIAssignFoodTruckBranchItem::SetAssignedMode(KQAssignedMode mode) {
    _assignedMode = mode;
    const bool isTaken = mode == KQAssignedMode::Assigned;
    const bool isFree = mode == KQAssignedMode::NotAssigned;
    SetActive(_rootAssigned, isTaken);
    SetActive(_rootUnassigned, isFree);
    SetActive(_rootLocked, !isTaken && !isFree);
}

// Index 0 reads "1" and index 3 reads "4"; -1 empties the labels, so a redrawn slot drops its old
// number.
void KQPfUIAssignFoodTruckBranchItem::SetSiteIndex(int index) {
    for (Label* label : _textSiteNumber)
        SetText(label, index < 0 ? "" : std::to_string(index + 1));
}

void KQPfUIGarageMenuAppPageBranch_Expansion_Item::OnCreate() {
    if (Wired(_progressBar) && Wired(_btnUpgradeBranch))
        _btnUpgradeBranch->OnClick(this, [this] { OnButtonUpgrade(*this); });
}

Node& KQPfUIGarageMenuAppPageBranch_Expansion_Item::GetCenterOfButtonPoint() const {
    return _btnUpgradeBranch->GetNode();
}

void KQPfUIGarageMenuAppPageBranch_Expansion_Item::SetBranchType(KQCityType branch) {
    _currentBranch = branch;
    RefreshUI();
}

void KQPfUIGarageMenuAppPageBranch_Expansion_Item::RefreshUI() {
    // OnEnable can come before SetBranchType, so a branch of None has to end here, before any
    // lookup.
    if (_currentBranch == KQCityType::None || !Archives().GlobalItems().HasBranch(_currentBranch))
        return;
    const KQStaticDataBranch& table = Tables().Branch;
    const int level =
        Archives().BranchDataOf(_currentBranch)->GlobalData().GetCurrentBranchSectionLevel();
    const int maxLevel = table.GetMaxBranchUpgradeLevel();
    const bool canGrow = level < maxLevel;

    SetSprite(_imgBranchIcon, table.IconOf(_currentBranch));
    SetText(_textBranchName, KQLocaleHandler::NameOfBranch(_currentBranch));
    SetText(_textBranchSimpleDescription, KQLocaleHandler::DescriptionOfBranch(_currentBranch));
    SetText(_textBranchLevel, fmt::format("LV {}", level));
    SetText(_textCustomerVisitRate,
            fmt::format("{:.1f} / h", Tables().StoreOption.Util_GetCustomerToVisitPerHour(level)));
    _ShowSites(level);
    // Level 3 of 5 fills 0.6 of the bar and asks the price of level 4. At the maximum the bar is
    // set full without dividing, and no price is looked up, as there is no next level.
    _progressBar->SetValue(canGrow ? float(level) / float(maxLevel) : 1, true);
    _progressBar->SetCustomText(fmt::format("{} / {}", level, maxLevel));
    _btnUpgradeBranch->SetMainTitle(
        PriceText(canGrow ? table.PriceForUpgrade(_currentBranch, level + 1) : 0));
    SetActive(_rootUpgradeBranchNotMax, canGrow);
    SetActive(_rootUpgradeBranchMax, !canGrow);
}

void KQPfUIGarageMenuAppPageBranch_Expansion_Item::_ShowSites(int level) {
    for (int site = 0; site < CountOf(_truckInfo); ++site) {
        KQPfUIAssignFoodTruckBranchItem& slot = *_truckInfo[site];
        const KQFoodTruckType truck =
            Archives().GlobalItems().GetAssignedFoodTruckAt(_currentBranch, site);
        slot.SetFoodTruckName({});
        slot.SetSiteIndex(-1);
        // The level is also the number of open sites: at level 2, sites 0 and 1 are open and the
        // rest show locked, even if a truck is recorded there.
        if (site >= level) {
            slot.SetAssignedMode(KQAssignedMode::Locked);
        } else if (truck == KQFoodTruckType::None) {
            slot.SetAssignedMode(KQAssignedMode::NotAssigned);
        } else {
            slot.SetAssignedMode(KQAssignedMode::Assigned);
            slot.SetFoodTruckIcon(Tables().FoodTruck.IconOf(truck));
        }
    }
}
