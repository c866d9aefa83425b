#pragma once

#include "game/archive/global/global_items.h"
#include "game/garage/garage_app_page.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUIAssignFoodTruckBranchItem;
class KQPfUISimpleButton;
class ListView;

/// The truck sites of one branch, in site order. It changes no record: a tap on a parked truck
/// asks its owner to take that truck off.
class KQPfUIAssignFoodTruckBranch : public Component {
public:
    // Set by the template.
    std::vector<Ref<KQPfUIAssignFoodTruckBranchItem>> _assignedFoodTrucks;

    Callback<void(KQPfUIAssignFoodTruckBranchItem&, KQFoodTruckType)> OnButtonUnassignFoodTruck;

    /// The sites between the two counts are locked, and those beyond both are hidden.
    void SetAssignedFoodTruckInfo(int maxFoodTruckCountInCurrentLevel,
                                  int maxFoodTruckCountInMaxLevel,
                                  const ArchiveGlobalItems::Assignments& assignedFoodTrucks);

protected:
    void OnCreate() override { _VerifyAwake(); }

private:
    void _VerifyAwake();

    bool _awakeVerified = false;
};

/// A truck in the garage that has no site. A tap asks to park it.
class KQPfUIUnassignedFoodTruckItem : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<Image> _imgFoodTruckIcon;
    Ref<Label> _textFoodTruckName;
    Ref<KQPfUISimpleButton> _btnAssignFoodTruck;

    Callback<void(KQPfUIUnassignedFoodTruckItem&, KQFoodTruckType)> OnButtonClickedAssignFoodTruck;

    void SetFoodTruckType(KQFoodTruckType truck) { _foodTruckType = truck; }
    KQFoodTruckType FoodTruckType() const { return _foodTruckType; }
    void SetFoodTruckIcon(SpritePtr icon) { SetSprite(_imgFoodTruckIcon, std::move(icon)); }
    void SetFoodTruckName(std::string_view name) { SetText(_textFoodTruckName, name); }
    Node& GetCenterPoint() const { return _pivot ? *_pivot : GetNode(); }

    using SceneObjectProperty::ShowObject;
    void ShowObject(bool show, bool /*withEffect*/) override { SetActive(_pivot, show); }
    bool IsVisible() const override { return _pivot && _pivot->IsActiveSelf(); }
    bool IsVisibleInHierarchy() const override { return _pivot && _pivot->IsActiveInHierarchy(); }

protected:
    void OnCreate() override;

private:
    KQFoodTruckType _foodTruckType = KQFoodTruckType::None;
};

/// Parks the trucks of the garage on the sites of the selected branch: a tap on a waiting truck
/// puts it on the first free site, and a tap on a parked one brings it back.
class KQPfUIGarageMenuAppPageBranch_AssignFoodTruck : public KQPfUIGarageAppPageBase {
public:
    // Set by the template.
    Ref<KQPfUIAssignFoodTruckBranch> _assignedFoodTruck;
    Ref<ListView> _listScrollView;  ///< Of KQPfUIUnassignedFoodTruckItem.
    Ref<Node> _rootNoUnassignedFoodTruck;
    Ref<Node> _rootHasUnassignedFoodTruck;

    KQCityType CurrentBranch() const { return _currentBranch; }

protected:
    void _MyAwake() override;
    void _MyOnEnable() override;
    void _MyOnDisable() override { _targetToShowTutorial = KQFoodTruckType::None; }
    void OnShowPage() override;
    void OnHidePage() override;
    /// The first value is the branch.
    void _OnRefreshUI(const Value& param1, const Value& param2, const Value& param3) override;
    Routine _CoroutineTryToShowCurrentTaskTutorial(KQStaticTaskInfoData task) override;

private:
    void _RefreshList();
    void _FillCell(KQPfUIUnassignedFoodTruckItem& cell, int index);
    void _OnButtonAssign(KQPfUIUnassignedFoodTruckItem& cell, KQFoodTruckType truck);
    void _OnButtonUnassign(KQPfUIAssignFoodTruckBranchItem& slot, KQFoodTruckType truck);
    void _ScrollToTutorialTarget();

    KQCityType _currentBranch = KQCityType::None;
    std::vector<KQFoodTruckType> _allUnassignedFoodTruckList;
    KQFoodTruckType _targetToShowTutorial = KQFoodTruckType::None;
};
