/*
 * Hires staff for energy, for free or for a video, and in a second dialog offers the two helpers
 * that are paid only with a video. A tap on the staff card leads through the energy check or the
 * video to a new staff ID and record; _SaveHire then stores the workplace and the payment, and
 * _CompleteHire answers the caller. The checks come before the archive is touched, so a refused
 * hire leaves no record. The second dialog only marks its visitor as hired and reports the
 * accepted type.
 */
#include "game/dialogs/staff/hire_staff.h"

#include "engine/ui/label.h"
#include "game/archive/archive_manager.h"
#include "game/core/audio_manager.h"
#include "game/core/define.h"
#include "game/core/events.h"
#include "game/core/managers.h"
#include "game/dialogs/dialog_helpers.h"
#include "game/dialogs/staff/staff_item.h"
#include "game/people/staff_base.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {

constexpr std::string_view kDefaultActionMessage =
    "No staff available. Hire new staff to get started!";
constexpr float kSecondsPerHour = 3600;
// Stands in when the table's spawn ratio is zero or negative and cannot be inverted.
constexpr float kDefaultCustomerFactor = 2;

std::string InvestorsOffer() {
    const std::string format = Localized("MessageRVInvestorDescFormat");
    // A translation without a placeholder gives an empty text, not an offer that hides its amount.
    return HasPlaceholders(format)
               ? FormatText(format, dialogs::PriceText(Define::RV_CashFromInvestor))
               : "";
}

std::string PromotersOffer() {
    const std::string format = Localized("MessageRVPRStaffDescFormat");
    if (!HasPlaceholders(format, 2))
        return {};
    const KQStaticDataStoreOption& option = Tables().StoreOption;
    const float ratio = option.PRStaff_CustomerSpawnRatio;
    // The table holds a ratio that is turned round into a factor: 0.5 reads as "2" times the
    // customers and 0.4 as "2.5". The duration is in seconds, so 5400 reads as "1.5" hours.
    return FormatText(format, FormatNumber(ratio > 0 ? 1 / ratio : kDefaultCustomerFactor, "0.#"),
                      FormatNumber(option.PRStaff_WorkingDuration / kSecondsPerHour, "0.#"));
}

}  // namespace

void KQPfUIQueryHireStaff::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_textTitle) || !Wired(_staffItem))
        return;
    _staffItem->OnButtonHirePermanantly = {
        this, [this](auto& card) { _OnButtonHireStaffPermanantly(card.StaffType()); }};
    _staffItem->OnButtonHireTemporarily = {this, [this](auto& card, KQItemPurchaseMethod method) {
                                               _OnButtonHireStaffTemporarily(card.StaffType(),
                                                                             method);
                                           }};
    _BindExitButtons({this, [this] { _Exit(_OnExit, StaffHire{}); }});
}

void KQPfUIQueryHireStaff::ShowDialogBox(KQStaffType staffType, KQCityType workingBranch,
                                         KQFoodTruckType workingFoodTruck, int energyForPermanent,
                                         int energyForTemporary, bool withEffect,
                                         ExitCallback onExit, Action onNotEnoughEnergy) {
    if (!_staffItem)
        return DestroySelf();
    if (!_TakeListener(_OnExit, std::move(onExit)))
        return;
    _OnNotEnoughEnergy = std::move(onNotEnoughEnergy);
    _workingBranch = workingBranch;
    _workingFoodTruck = workingFoodTruck;
    // The dialog charges from these copies, while the card is handed the same two figures below.
    // Both must come from the same call, or the player would pay something other than the price on
    // offer.
    _energyForPermanent = energyForPermanent;
    _energyForTemporary = energyForTemporary;
    SetText(_textTitle, Localized("TextHIRESTAFF"));
    _ShowUI(true, withEffect);
    _staffItem->SetStaffType(staffType, energyForPermanent, energyForTemporary);
}

void KQPfUIQueryHireStaff::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    _OnExit = nullptr;
    _OnNotEnoughEnergy = nullptr;
    SetActionMessage(kDefaultActionMessage);
}

// The type and the energy are checked before an ID is drawn, so a refusal uses up no ID. When the
// energy falls short, _CanPay has already told the player and the dialog stays open.
void KQPfUIQueryHireStaff::_OnButtonHireStaffPermanantly(KQStaffType type) {
    if (type == KQStaffType::None || !_CanPay(_energyForPermanent))
        return;
    const uint64_t id = Archives().ID().GetNextStaffID();
    Archives().Staff().HireStaffPermanantly(id, type, false, false);
    _SaveHire(id, type, _energyForPermanent);
    _CompleteHire({.purchased = true,
                   .isPermanent = true,
                   .staffID = id,
                   .staffType = type,
                   .energyPrice = _energyForPermanent});
}

void KQPfUIQueryHireStaff::_OnButtonHireStaffTemporarily(KQStaffType type,
                                                         KQItemPurchaseMethod method) {
    if (type == KQStaffType::None)
        return;
    // Only a video watched to its end leads to the hire, so the type and method are copied into
    // the callback, which runs later. A free hire skips the energy check, and any other method has
    // to pass it.
    if (method == KQItemPurchaseMethod::ByAD)
        dialogs::WatchVideo(*this, KQRewardADType::HireStaffFromApp, type,
                            [this, type, method] { _ProcessHireStaffTemporarily(type, method); });
    else if (method == KQItemPurchaseMethod::Free || _CanPay(_energyForTemporary))
        _ProcessHireStaffTemporarily(type, method);
}

void KQPfUIQueryHireStaff::_ProcessHireStaffTemporarily(KQStaffType type,
                                                        KQItemPurchaseMethod method) {
    // A hire for a video counts as free in the staff record, just like one that is free outright;
    // neither is charged energy below.
    const bool countsAsFree = method != KQItemPurchaseMethod::ByEnergy;
    const uint64_t id = Archives().ID().GetNextStaffID();
    Archives().Staff().HireStaffTemporarily(id, type, false, countsAsFree, false);
    _SaveHire(id, type, method == KQItemPurchaseMethod::ByEnergy ? _energyForTemporary : 0);
    _CompleteHire({.purchased = true,
                   .staffID = id,
                   .staffType = type,
                   .energyPrice = _energyForTemporary,
                   .isHiredByRV = method == KQItemPurchaseMethod::ByAD});
}

// Having exactly the price is enough: 50 energy pays for 50. On a shortfall the caller's own
// handler takes the place of the standard message, so the player does not get both.
bool KQPfUIQueryHireStaff::_CanPay(int energy) const {
    if (Archives().Items().Energy() >= energy)
        return true;
    if (_OnNotEnoughEnergy)
        _OnNotEnoughEnergy();
    else
        Hub().UtilShowInformMessageWithLocalizedKey("TextNotEnoughEnergy", 1);
    return false;
}

// Expects the staff record to exist already under this ID, and adds the workplace and the payment
// to it. An energy of zero or less means that nothing is owed.
void KQPfUIQueryHireStaff::_SaveHire(uint64_t id, KQStaffType type, int energy) {
    // One change, also when a record was written a moment ago and its next write would wait.
    const ArchiveTransaction hire;
    ArchiveGlobalStaff& staff = Archives().Staff();
    // Truck crew are tied to a truck and bussers to a branch. Other types, or a workplace of None,
    // leave the record without one.
    if (Staff_IsTypeFoodTruckCrew(type) && _workingFoodTruck != KQFoodTruckType::None)
        staff.SetWorkingFoodTruckType(id, _workingFoodTruck, false);
    else if (Staff_IsTypeBusser(type) && _workingBranch != KQCityType::None)
        staff.SetWorkingBranchType(id, _workingBranch, false);
    if (energy <= 0) {
        staff.Save();
        return;
    }
    // The hire is saved owing its energy, and settled once the energy is saved: a game killed
    // between the two takes the energy when it starts again, never twice and never not at all.
    staff.SetUnpaidEnergy(id, energy, Archives().Items().Energy(), true);
    // The order matters. With 80 energy and a price of 30, the record first holds a debt of 30
    // beside the balance of 80, then the energy drops to 50, and only then is the debt cleared.
    dialogs::AddEnergy(-energy);
    staff.SetUnpaidEnergy(id, 0, 0, true);
    dialogs::BroadcastEnergy();
    Events().Broadcast(events::kEnergyEarningEffect, -energy);
}

// Both ways of hiring end here, after the archive holds the hire, so the exit callback can look
// the new member up by its ID.
void KQPfUIQueryHireStaff::_CompleteHire(const StaffHire& hire) {
    _staffItem->RefreshUI();
    Hub().Audio->PlaySfxUpgraded();
    _Exit(_OnExit, hire);
}

void KQPfUIQueryHireADStaff::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootScale) || !Wired(_textTitle) || !Wired(_btnExit) ||
        !Wired(_btnHireADPromoter) || !Wired(_btnAcceptInvestment))
        return;
    _BindExitButtons({this, [this] { _Exit(_OnExit, false, KQStaffType::None); }});
    _btnHireADPromoter->OnClick(this, [this] { _Accept(KQStaffType::ADStaff_PRStaff); });
    _btnAcceptInvestment->OnClick(this, [this] { _Accept(KQStaffType::ADStaff_Investor); });
}

void KQPfUIQueryHireADStaff::SetActionMessage(std::string_view msg) {
    for (Label* label : _textActionMessage)
        SetText(label, msg);
}

void KQPfUIQueryHireADStaff::ShowDialogBox(KQPfNPCStaffBase* staff, bool withEffect,
                                           ExitCallback onExit) {
    // Without a visitor there is nothing to offer, so the dialog goes back before it keeps the
    // callback, and onExit is not called.
    if (!staff || staff->StaffType() == KQStaffType::None)
        return DestroySelf();
    if (!_TakeListener(_OnExit, std::move(onExit)))
        return;
    _currentStaff = staff;
    _UpdateUI(staff->StaffType());
    _ShowUI(true, withEffect);
}

void KQPfUIQueryHireADStaff::CleanupObjectPool() {
    DialogBase::CleanupObjectPool();
    _OnExit = nullptr;
    _currentStaff = nullptr;
    SetActionMessage(kDefaultActionMessage);
}

// A type other than these two hides both offers and leaves the title and message as they were.
void KQPfUIQueryHireADStaff::_UpdateUI(KQStaffType type) {
    SetActive(_rootADPromoter, type == KQStaffType::ADStaff_PRStaff);
    SetActive(_rootADInvestor, type == KQStaffType::ADStaff_Investor);
    if (type == KQStaffType::ADStaff_PRStaff) {
        SetTitle(Localized("TextTIMETOPROMOTE"));
        SetActionMessage(PromotersOffer());
    } else if (type == KQStaffType::ADStaff_Investor) {
        SetTitle(Localized("TextINVESTMENTOFFER"));
        SetActionMessage(InvestorsOffer());
    }
}

void KQPfUIQueryHireADStaff::_Accept(KQStaffType type) {
    // The type comes from the button that was pressed, not from the visitor. The visitor is
    // checked again because the video takes time and it may be gone by then; the caller still
    // hears that the offer was accepted.
    dialogs::WatchVideo(*this, KQRewardADType::HireStaffFromApp, type, [this, type] {
        if (_currentStaff)
            _currentStaff->SetHiringStatus(KQStaffHiringStatus::HiredPermanantly);
        _Exit(_OnExit, true, type);
    });
}
