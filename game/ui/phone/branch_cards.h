#pragma once

#include "game/catalog/catalog.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUIProgressBarMaskFill;
class KQPfUISimpleButton;

/// One truck site of a branch: taken, free or locked.
class KQPfUIAssignFoodTruckBranchItem : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Node> _rootAssigned;
    Ref<Image> _imgFoodTruckIcon;
    Ref<Label> _txtFoodTruckName;
    Ref<Node> _rootUnassigned;
    Ref<Node> _rootLocked;
    std::vector<Ref<Label>> _textSiteNumber;
    Ref<KQPfUISimpleButton> _btnUnassign;
    bool _isButtonClickable = true;

    int ItemIndex = -1;
    /// A tap on a clickable site that has a truck.
    Callback<void(KQPfUIAssignFoodTruckBranchItem&, KQFoodTruckType)> OnButtonUnassignTruck;

    /// None shows it locked.
    void SetAssignedMode(KQAssignedMode mode);
    /// From 0, and shown from 1; a negative one shows no number.
    void SetSiteIndex(int index);
    void SetFoodTruckIcon(SpritePtr icon) { SetSprite(_imgFoodTruckIcon, std::move(icon)); }
    void SetFoodTruckName(std::string_view name) { SetText(_txtFoodTruckName, name); }
    void SetFoodTruckType(KQFoodTruckType truck) { _assignedFoodTruck = truck; }
    KQFoodTruckType GetAssignedFoodTruck() const { return _assignedFoodTruck; }
    void _InvokeButtonUnassignTruck() { OnButtonUnassignTruck(*this, _assignedFoodTruck); }

protected:
    void OnCreate() override;

private:
    KQAssignedMode _assignedMode = KQAssignedMode::Locked;
    KQFoodTruckType _assignedFoodTruck = KQFoodTruckType::None;
};

/// Shows a branch's level, its sites and the price of the next level. Its owner does the buying.
class KQPfUIGarageMenuAppPageBranch_Expansion_Item : public Component {
public:
    // Set by the template.
    Ref<Image> _imgBranchIcon;
    Ref<Label> _textBranchName;
    Ref<Label> _textBranchSimpleDescription;
    Ref<Label> _textBranchLevel;
    std::vector<Ref<KQPfUIAssignFoodTruckBranchItem>> _truckInfo;
    Ref<Label> _textCustomerVisitRate;
    Ref<KQPfUIProgressBarMaskFill> _progressBar;
    Ref<Node> _rootUpgradeBranchMax;
    Ref<Node> _rootUpgradeBranchNotMax;
    Ref<KQPfUISimpleButton> _btnUpgradeBranch;
    Ref<Node> _pointEffect;  ///< Optional.

    Callback<void(KQPfUIGarageMenuAppPageBranch_Expansion_Item&)> OnButtonUpgrade;

    /// A branch that the player does not own is not drawn.
    void SetBranchType(KQCityType branch);
    void RefreshUI();
    Node& GetEffectPoint() const { return _pointEffect ? *_pointEffect : GetNode(); }
    Node& GetCenterOfButtonPoint() const;

protected:
    void OnCreate() override;
    void OnEnable() override { RefreshUI(); }

private:
    void _ShowSites(int level);

    KQCityType _currentBranch = KQCityType::None;
};
