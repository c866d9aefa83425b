#pragma once

#include "engine/core/ordered.h"
#include "game/catalog/business_types.h"
#include "game/catalog/menu_types.h"
#include "game/catalog/tab_types.h"
#include "game/core/objects/scene_object.h"
#include "game/ui/kit/popups/dialog_base.h"

class Image;
class ListRow;
class ListView;

// The two questions before a day is started from the garage.

/// One problem that makes the day go badly, with a button that opens the page that fixes it.
class KQPfUIDialogQueryStartAnywayReasonItem : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Image> _iconReason;
    Ref<Label> _textTitle;
    Ref<Label> _textMessage;
    Ref<KQPfUISimpleButton> _buttonToFixIt;

    int ItemIndex = -1;
    Callback<void(KQPfUIDialogQueryStartAnywayReasonItem&)> OnButtonFixIt;

    KQCanStartSellingReasonType ReasonType() const { return _reasonType; }
    void SetReasonType(KQCanStartSellingReasonType type) { _reasonType = type; }
    void SetShortReasonIcon(SpritePtr icon);
    void SetShortReasonText(std::string_view text) { SetText(_textTitle, text); }
    void SetReasonText(std::string_view text) { SetText(_textMessage, text); }
    void SetFixItButtonText(std::string_view text);
    void Cleanup();

protected:
    void OnCreate() override;

private:
    KQCanStartSellingReasonType _reasonType = KQCanStartSellingReasonType::None;
};

/// Warns of trucks without a site or without crew, and asks whether to start all the same. It
/// answers true to start; a fix button answers false after it has asked for its page.
class KQPfUIDialogQueryStartAnyway : public DialogBase {
public:
    struct _KQCanStartReasonData {
        KQCanStartSellingReasonType ReasonType = KQCanStartSellingReasonType::None;
        KQCityType ProblemBranch = KQCityType::None;
        KQFoodTruckType ProblemTruck = KQFoodTruckType::None;
        KQTabMenuItemType MainTabOnMoveToFix = KQTabMenuItemType::None;
        KQTabMenuItemType SubTabOnMoveToFix = KQTabMenuItemType::None;
    };

    // Set by the template.
    Ref<ListView> _listScrollView;
    std::string _listScrollViewPrefabName = "KQPfUIDialogQueryStartAnywayReasonItem";
    Ref<KQPfUISimpleButton> _btnYes;
    Ref<KQPfUISimpleButton> _btnNo;

    /// The page that fixes a reason: main tab, sub tab, branch and truck. Set it for each showing.
    Callback<void(KQTabMenuItemType, KQTabMenuItemType, KQCityType, KQFoodTruckType)> OnMovePageTo;

    /// Ignored without a reason or a truck.
    void AddCanStartReason(KQCanStartSellingReasonType reasonType, KQCityType problemBranch,
                           KQFoodTruckType problemTruck, KQTabMenuItemType mainOnMove,
                           KQTabMenuItemType subOnMove);
    const std::vector<_KQCanStartReasonData>& Reasons() const { return _allReasons; }
    /// Shows it also without a callback.
    void ShowDialogBox(bool withEffect, Callback<void(bool startAnyway)> onExit);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine _CoroutinePrepareList();
    void _RefreshListView();
    ListRow* _OnGetItemByIndex(ListView& list, int index);
    void _OnButtonFixIt(KQPfUIDialogQueryStartAnywayReasonItem& row);

    Callback<void(bool)> _OnExit;
    bool _isListViewInitialized = false;
    std::vector<_KQCanStartReasonData> _allReasons;
};

/// A truck site in a branch's row: the truck on it and its crew, or a lock.
class KQPfUIChooseBranchToWorkItemAssignedTruckInfo : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Image> _imgFoodTruckIcon;
    Ref<Image> _imgLocked;
    Ref<Label> _textFoodTruckName;
    Ref<Node> _rootStaff;
    Ref<Label> _textStaffCount;

    KQFoodTruckType FoodTruckType() const { return _foodTruckType; }
    void SetFoodTruckType(KQFoodTruckType truck);
    void SetLocked(bool locked);
    void RefreshUI();

private:
    KQFoodTruckType _foodTruckType = KQFoodTruckType::None;
};

/// A branch that the day may be started at, with its sites.
class KQPfUIChooseBranchToWorkItem : public SceneObjectProperty {
public:
    // Set by the template.
    KQCityType _branchType = KQCityType::None;
    Ref<Node> _pivot;
    Ref<Label> _txtBranchName;
    Ref<Image> _imageBranchIcon;
    std::vector<Ref<KQPfUIChooseBranchToWorkItemAssignedTruckInfo>> _foodTruckInfo;  ///< By site.
    Ref<KQPfUISimpleButton> _button;

    Callback<void(KQPfUIChooseBranchToWorkItem&)> OnButtonClicked;

    KQCityType BranchType() const { return _branchType; }
    void RefreshUI();

protected:
    void OnCreate() override;
};

/// Which of the owned branches to open. It answers with the branch, or None for closing.
class KQPfUIChooseBranchToWork : public DialogBase {
public:
    // Set by the template: one row for each branch.
    std::vector<Ref<KQPfUIChooseBranchToWorkItem>> _branchItems;

    /// Shows the rows of those branches, in the template's order. Without a callback it goes back
    /// to the pool at once.
    void ShowDialogBox(const std::vector<KQCityType>& branches, bool withEffect,
                       Callback<void(KQCityType)> onExit);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    void _VerifyAwake();
    void _UpdateUI(const std::vector<KQCityType>& branches);
    void _OnBranchClicked(KQPfUIChooseBranchToWorkItem& row);

    Callback<void(KQCityType)> _OnExit;
    OrderedMap<KQCityType, Ref<KQPfUIChooseBranchToWorkItem>> _branchItemsCache;
    bool _awakeVerified = false;
};
