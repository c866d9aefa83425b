/*
 * Answers questions about one workplace and changes who works there, by picking the food truck or
 * the branch variant of each archive and table call. The choice rests on the truck alone, so a
 * post without a truck takes the branch path even when its branch is None too. Nothing is cached:
 * each call reads the archive and the tables as they are at that moment. Both ways of offering a
 * hire end in one private method, which finds a candidate, prices it and opens the dialog.
 */
#include "game/ui/phone/staff_post.h"

#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"

std::string StaffPost::Name() const {
    return _IsTruck() ? KQLocaleHandler::NameOfFoodTruck(_truck)
                      : KQLocaleHandler::NameOfBranch(_branch);
}

SpritePtr StaffPost::Icon() const {
    return _IsTruck() ? Tables().FoodTruck.IconOf(_truck) : Tables().Branch.IconOf(_branch);
}

StaffPost::Staffs StaffPost::Workers() const {
    // Without this check a post that is nowhere would take the branch path and ask for the staff
    // of branch None, the value that Release stores for a worker without a place.
    if (!Exists())
        return {};
    const ArchiveGlobalStaff& staff = Archives().Staff();
    return _IsTruck() ? staff.FoodTruckCrew_GetAllStaffWorkingOn(_truck, false)
                      : staff.Busser_GetAllStaffWorkingOn(_branch, false);
}

StaffPost::Staffs StaffPost::FreeStaff() const {
    const ArchiveGlobalStaff& staff = Archives().Staff();
    return _IsTruck() ? staff.FoodTruckCrew_GetAllUnassignedStaffs()
                      : staff.Busser_GetAllUnassignedStaffs();
}

int StaffPost::SlotCount() const {
    return _IsTruck() ? Archives().MaxCrewCountOf(_truck) : Archives().MaxBusserCountOf(_branch);
}

int StaffPost::MaxSlotCount() const {
    const KQStaticDataFoodTruck& trucks = Tables().FoodTruck;
    const KQStaticDataBranch& branches = Tables().Branch;
    return _IsTruck()
               ? trucks.GetMaxCrewCountFor(_truck, trucks.GetMaxFoodTruckUpgradeLevel())
               : branches.GetMaxBusserCountInBranchLevel(branches.GetMaxBranchUpgradeLevel());
}

int StaffPost::SlotCountInStore() const {
    // For a truck the bought level decides here as well; only a branch has section levels to read.
    if (_IsTruck())
        return SlotCount();
    const ArchiveBranchWrapper* records = Archives().BranchDataOf(_branch);
    if (!records)
        return 0;
    const KQStaticDataBranch& table = Tables().Branch;
    // The level is capped before the lookup: with a highest level of 5, a section level of 7 is
    // looked up as 5.
    return table.GetMaxBusserCountInBranchLevel(
        std::min(records->Util_GetBranchSectionLevel(_branch), table.GetMaxBranchUpgradeLevel()));
}

void StaffPost::Assign(uint64_t staffID) const {
    if (_IsTruck())
        Archives().Staff().SetWorkingFoodTruckType(staffID, _truck, true);
    else
        Archives().Staff().SetWorkingBranchType(staffID, _branch, true);
}

void StaffPost::Release(uint64_t staffID) const {
    // Clears the kind of place that this post is, without comparing its own truck or branch with
    // where the worker is. Crew must therefore be released through a truck post.
    if (_IsTruck())
        Archives().Staff().SetWorkingFoodTruckType(staffID, KQFoodTruckType::None, true);
    else
        Archives().Staff().SetWorkingBranchType(staffID, KQCityType::None, true);
}

KQPfUIQueryHireStaff* StaffPost::OfferHire(KQPfUIQueryHireStaff::ExitCallback onExit,
                                           Action onNotEnoughEnergy) const {
    return _OfferHire(_IsTruck(), std::move(onExit), std::move(onNotEnoughEnergy));
}

KQPfUIQueryHireStaff* StaffPost::OfferHireForNoPost(bool isCrew,
                                                    KQPfUIQueryHireStaff::ExitCallback onExit,
                                                    Action onNotEnoughEnergy) {
    // The empty post carries None for both places into the dialog. That is why isCrew is passed
    // along: _IsTruck() is false for such a post, even when crew is wanted.
    return StaffPost{}._OfferHire(isCrew, std::move(onExit), std::move(onNotEnoughEnergy));
}

KQPfUIQueryHireStaff* StaffPost::_OfferHire(bool isCrew, KQPfUIQueryHireStaff::ExitCallback onExit,
                                            Action onNotEnoughEnergy) const {
    const ArchiveGlobalStaff& staff = Archives().Staff();
    const KQStaffType candidate = isCrew ? staff.FoodTruckCrew_CandidateTypeToPurchase()
                                         : staff.Busser_CandidateTypeToPurchase();
    // Asked before the pool, so that no dialog is taken out when there is nobody to offer. On
    // either null return neither callback is called, so the caller has to act on the null itself.
    if (candidate == KQStaffType::None)
        return nullptr;
    auto* dialog = Pool().PopupObject<KQPfUIQueryHireStaff>(PoolId::KQPfUIQueryHireStaff);
    if (!dialog)
        return nullptr;
    // The count is taken for None and not for this post, so two trucks asking at the same moment
    // offer the same candidate at the same prices.
    const int hired =
        isCrew ? staff.FoodTruckCrew_GetAllStaffCountWorkingOn(KQFoodTruckType::None, true)
               : staff.Busser_GetAllStaffCountWorkingOn(KQCityType::None, true);
    const KQStaticDataStaffInfo& prices = Tables().StaffInfo;
    dialog->SetActionMessage(Localized(terms::TextHireNewStaff));
    dialog->ShowDialogBox(candidate, _branch, _truck, prices.PermanantHirePriceOf(candidate, hired),
                          prices.TemporaryHirePriceOf(candidate, hired), true, std::move(onExit),
                          std::move(onNotEnoughEnergy));
    return dialog;
}
