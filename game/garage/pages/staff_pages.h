#pragma once

#include "game/garage/garage_app_page.h"
#include "game/ui/phone/staff_post.h"

class KQPfUIAssignFoodTruckCrew;
class KQPfUIAssignFoodTruckCrewItem;
class KQPfUIManagingAppWorkSpeedItem;
class ListView;

/// The tab of the whole business's staff: crew, bussers and how fast they work.
class KQPfUIGarageMenuAppPageStaff : public KQPfUIGarageAppPageBase {};

/// Those of one kind who wait for work, over a row for each place where they could work. Plus puts
/// the first who waits in that row's place, or offers a hire when nobody waits; a tap on a
/// portrait in a row sends that person back. Waiting people are only placed through plus.
class GarageStaffRosterPage : public KQPfUIGarageAppPageBase {
public:
    // Set by the template.
    Ref<ListView> _listScrollViewUnassigned;  ///< Of KQPfUIAssignFoodTruckCrewItem.
    Ref<Node> _rootNoUnassignedCrew;
    Ref<Node> _rootHasUnassignedCrew;
    Ref<Label> _textUnassignedCrewTitle;
    Ref<ListView> _listScrollViewCrew;  ///< Of KQPfUIAssignFoodTruckCrew.
    Ref<Node> _pointEffect;             ///< Optional: where a hire is celebrated.

protected:
    /// In row order.
    virtual std::vector<StaffPost> _Posts() const = 0;
    virtual ArchiveGlobalStaff::Staffs _WaitingStaff() const = 0;
    /// How many may work at `post` before plus refuses.
    virtual int _AddLimitOf(StaffPost post) const { return post.SlotCount(); }
    virtual bool _IsOfThisPage(KQStaffType type) const = 0;

    void _MyAwake() override;
    void _MyOnEnable() override { _RefreshLists(); }
    void _MyOnDisable() override { _ReturnHireDialog(); }
    void OnShowPage() override { _RefreshLists(); }
    void OnHidePage() override;
    void Cleanup() override { _ReturnHireDialog(); }
    void _OnRefreshUI(const Value&, const Value&, const Value&) override { _RefreshLists(); }
    Routine _CoroutineTryToShowCurrentTaskTutorial(KQStaticTaskInfoData task) override;
    /// Offers the next candidate of the page's kind for no place; a hire then goes where there
    /// is room, as one from a row does.
    void _OfferHireForNoPlace(bool isCrew);

private:
    void _RefreshLists();
    void _FillWaitingCell(KQPfUIAssignFoodTruckCrewItem& cell, int index);
    void _FillRow(KQPfUIAssignFoodTruckCrew& row, int index);
    StaffPost _PostOf(const KQPfUIAssignFoodTruckCrew& row) const;
    void _OnButtonPlus(KQPfUIAssignFoodTruckCrew& row);
    void _OnButtonMinus(KQPfUIAssignFoodTruckCrew& row, uint64_t staffID);
    /// False when nobody waits.
    bool _TryToPlaceWaiting(StaffPost post);
    void _OnHireDialogExit(const StaffHire& hire);
    void _ReturnHireDialog();

    std::vector<ArchiveGlobalStaff::KQStaffInfoData> _allUnassignedStaff;
    std::vector<StaffPost> _allPosts;
    Lease<KQPfUIQueryHireStaff> _dlgQueryHireStaff;
    int _targetTutorialScrollviewItemIndex = -1;
};

/// Crew without a truck, over a row for each truck that the player owns.
class KQPfUIGarageMenuAppPageStaff_Crew : public GarageStaffRosterPage {
public:
    /// Opens the hire dialog for crew; no control of the page leads here.
    void _TryToHireFoodTruckCrew() { _OfferHireForNoPlace(true); }

private:
    std::vector<StaffPost> _Posts() const override;
    ArchiveGlobalStaff::Staffs _WaitingStaff() const override;
    bool _IsOfThisPage(KQStaffType type) const override { return Staff_IsTypeFoodTruckCrew(type); }
};

/// Bussers without a branch, over a row for each branch that the player owns. A row shows the
/// slots of the level that was bought, but takes as many bussers as the store has room for.
class KQPfUIGarageMenuAppPageStaff_Busser : public GarageStaffRosterPage {
public:
    /// Opens the hire dialog for a busser; no control of the page leads here.
    void _TryToHireBusser() { _OfferHireForNoPlace(false); }

private:
    std::vector<StaffPost> _Posts() const override;
    ArchiveGlobalStaff::Staffs _WaitingStaff() const override;
    int _AddLimitOf(StaffPost post) const override { return post.SlotCountInStore(); }
    bool _IsOfThisPage(KQStaffType type) const override { return Staff_IsTypeBusser(type); }
};

/// Sells the next level of each kind of work, for all staff of the business.
class KQPfUIGarageMenuAppPageStaff_WorkingSpeed : public KQPfUIGarageAppPageBase {
public:
    // Set by the template.
    Ref<ListView> _listScrollView;  ///< Of KQPfUIManagingAppWorkSpeedItem.

protected:
    void _MyAwake() override { Wired(_listScrollView); }
    void _MyOnEnable() override { _RefreshList(); }
    void _MyOnDisable() override { _targetToShowTutorial = KQWorkSpeedType::None; }
    void OnShowPage() override { _RefreshList(); }
    void OnHidePage() override;
    void _OnRefreshUI(const Value&, const Value&, const Value&) override { _RefreshList(); }
    Routine _CoroutineTryToShowCurrentTaskTutorial(KQStaticTaskInfoData task) override;

private:
    void _RefreshList();
    void _FillRow(KQPfUIManagingAppWorkSpeedItem& row, int index);
    void _OnButtonUpgrade(KQPfUIManagingAppWorkSpeedItem& row);

    KQWorkSpeedType _targetToShowTutorial = KQWorkSpeedType::None;
};
