#pragma once

#include "game/archive/global/staff.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUISimpleButton;

/// A place for one member of staff: taken, free or locked. Alone, it is a cell of a list of people.
class KQPfUIAssignFoodTruckCrewItem : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<Node> _rootAssigned;
    Ref<KQPfUISimpleButton> _btnStaff;  ///< Its icon is the portrait.
    Ref<Image> _imgTemporaryHireIcon;
    Ref<Label> _textStaffName;
    Ref<Node> _rootNotAssigned;
    Ref<Node> _rootLocked;

    Callback<void(KQPfUIAssignFoodTruckCrewItem&)> OnButtonClicked;

    /// Shows it taken by that person.
    void ShowStaff(const ArchiveGlobalStaff::KQStaffInfoData& staff, bool withName);
    /// None changes nothing. A slot that is not taken forgets its person.
    void SetAssignedMode(KQAssignedMode mode);
    void SetHiredStatus(KQStaffHiringStatus status);
    void SetStaffIcon(SpritePtr icon);
    void SetStaffName(std::string_view name) { SetText(_textStaffName, name); }
    void SetStaffID(uint64_t id) { _staffID = id; }
    uint64_t StaffID() const { return _staffID; }

    using SceneObjectProperty::ShowObject;
    void ShowObject(bool show, bool /*withEffect*/) override { SetActive(_pivot, show); }
    bool IsVisible() const override { return _pivot && _pivot->IsActiveSelf(); }
    bool IsVisibleInHierarchy() const override { return _pivot && _pivot->IsActiveInHierarchy(); }

protected:
    void OnCreate() override;

private:
    uint64_t _staffID = 0;
};

/// The staff of one truck or branch as a strip of slots. It changes no record: its owner answers
/// plus and minus, and then fills it again.
class KQPfUIAssignFoodTruckCrew : public Component {
public:
    struct _KQAssignedCrewInfo {
        Ref<Node> RootVisible;
        Ref<KQPfUIAssignFoodTruckCrewItem> AssignedStaff;
    };

    // Set by the template; the title and its icon are optional.
    std::vector<_KQAssignedCrewInfo> _assignedStaffInfo;
    Ref<KQPfUISimpleButton> _btnPlus;
    Ref<KQPfUISimpleButton> _btnMinus;
    Ref<Label> _textTitle;
    Ref<Image> _iconTitle;
    bool _showStaffName = true;

    int ItemIndex = -1;  ///< For its owner.
    Callback<void(KQPfUIAssignFoodTruckCrew&)> OnButtonPlusCrew;
    /// With the one whose portrait was tapped, or for minus the last.
    Callback<void(KQPfUIAssignFoodTruckCrew&, uint64_t staffID)> OnButtonMinusCrew;

    /// The slots between the two limits are locked, and those beyond both are hidden.
    void SetAssignedStaffInfo(int maxStaffCountInCurrentLevel, int maxStaffCountInMaxLevel,
                              const ArchiveGlobalStaff::Staffs& assignedStaffs);
    void SetTitleText(std::string_view title) { SetText(_textTitle, title); }
    void SetTitleIcon(SpritePtr icon) { SetSprite(_iconTitle, std::move(icon)); }
    Node& GetCenterPointForPlusButton() const;
    Node& GetCenterPointForMinusButton() const;

protected:
    void OnCreate() override;

private:
    void _Release(uint64_t staffID);

    uint64_t _lastStaffID = 0;
};
