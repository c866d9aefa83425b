#pragma once

#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/people_types.h"
#include "game/ui/kit/popups/dialog_base.h"

class KQPfNPCStaffBase;
class KQPfUIManagingAppStaffItem;

/// How the hire dialog ended; all unset when it was closed.
struct StaffHire {
    bool purchased = false;
    bool isPermanent = false;
    uint64_t staffID = 0;
    KQStaffType staffType = KQStaffType::None;
    int energyPrice = 0;  ///< As offered, also when the hire was free or paid with a video.
    bool isHiredByRV = false;
};

/// Hires one crew member or busser, for good or for a while: it takes the energy and records the
/// hire before it answers.
class KQPfUIQueryHireStaff : public DialogBase {
public:
    using ExitCallback = Callback<void(const StaffHire&)>;

    // Set by the template.
    Ref<Label> _textTitle;
    Ref<Label> _textActionMessage;
    Ref<KQPfUIManagingAppStaffItem> _staffItem;

    /// The line under the card.
    void SetActionMessage(std::string_view msg) { SetText(_textActionMessage, msg); }
    /// Crew go to the truck and bussers to the branch, unless that is None. Too little energy calls
    /// `onNotEnoughEnergy`, or shows a message without one, and the dialog stays open. Without
    /// `onExit` it goes back to the pool unshown.
    void ShowDialogBox(KQStaffType staffType, KQCityType workingBranch,
                       KQFoodTruckType workingFoodTruck, int energyForPermanent,
                       int energyForTemporary, bool withEffect, ExitCallback onExit,
                       Action onNotEnoughEnergy);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    void _OnButtonHireStaffPermanantly(KQStaffType type);
    void _OnButtonHireStaffTemporarily(KQStaffType type, KQItemPurchaseMethod method);
    void _ProcessHireStaffTemporarily(KQStaffType type, KQItemPurchaseMethod method);
    /// Says so where the player has too little energy.
    bool _CanPay(int energy) const;
    /// Saves the hire with its workplace, and takes `energy` from the player.
    void _SaveHire(uint64_t id, KQStaffType type, int energy);
    void _CompleteHire(const StaffHire& hire);

    ExitCallback _OnExit;
    Action _OnNotEnoughEnergy;
    KQCityType _workingBranch = KQCityType::None;
    KQFoodTruckType _workingFoodTruck = KQFoodTruckType::None;
    int _energyForPermanent = 0;
    int _energyForTemporary = 0;
};

/// What the promoter or the investor offers for a video. It marks them as hired; the caller grants
/// the rest.
class KQPfUIQueryHireADStaff : public DialogBase {
public:
    /// The type is None when the offer was declined.
    using ExitCallback = Callback<void(bool hired, KQStaffType)>;

    // Set by the template.
    Ref<Label> _textTitle;
    std::vector<Ref<Label>> _textActionMessage;
    Ref<Node> _rootADPromoter;
    Ref<KQPfUISimpleButton> _btnHireADPromoter;
    Ref<Node> _rootADInvestor;
    Ref<KQPfUISimpleButton> _btnAcceptInvestment;

    void SetTitle(std::string_view title) { SetText(_textTitle, title); }
    void SetActionMessage(std::string_view msg);
    /// Without someone who has a staff type, or without a callback, it goes back unshown.
    void ShowDialogBox(KQPfNPCStaffBase* staff, bool withEffect, ExitCallback onExit);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    void _UpdateUI(KQStaffType type);
    void _Accept(KQStaffType type);

    ExitCallback _OnExit;
    Lease<KQPfNPCStaffBase> _currentStaff;
};
