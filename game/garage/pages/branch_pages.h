#pragma once

#include "game/garage/garage_app_page.h"

class BranchBusserPanel;
class KQPfUIGarageMenuAppPageBranch_Expansion_Item;

/// The tab of the selected branch: its truck sites, its bussers and its growth. Each sub page is
/// told the branch as the first value of a refresh.
class KQPfUIGarageMenuAppPageBranch : public KQPfUIGarageAppPageBase {
public:
    KQCityType CurrentBranch() const { return _currentBranchType; }

    /// Redraws the sub pages for that branch, and tells the scene.
    void OnCurrentBranchChanged(KQCityType branch) override;

private:
    KQCityType _currentBranchType = KQCityType::None;
};

/// The bussers who clean the selected branch's tables, and those who wait for a branch.
class KQPfUIGarageMenuAppPageBranch_AssignBusser : public KQPfUIGarageAppPageBase {
public:
    // Set by the template.
    Ref<BranchBusserPanel> _assignedBusser;
    Ref<Node> _pointEffect;  ///< Optional: where a hire is celebrated.

protected:
    void _MyAwake() override;
    void _MyOnEnable() override;
    void OnShowPage() override { _MyOnEnable(); }
    /// The first value is the branch.
    void _OnRefreshUI(const Value& param1, const Value& param2, const Value& param3) override;

private:
    KQCityType _currentBranch = KQCityType::None;
};

/// Sells the next section level of the selected branch: more sites, bussers and customers.
class KQPfUIGarageMenuAppPageBranch_Expansion : public KQPfUIGarageAppPageBase {
public:
    // Set by the template.
    Ref<KQPfUIGarageMenuAppPageBranch_Expansion_Item> _expansionItem;

protected:
    void _MyAwake() override;
    void _MyOnEnable() override;
    void OnShowPage() override;
    /// The first value is the branch.
    void _OnRefreshUI(const Value& param1, const Value& param2, const Value& param3) override;
    Routine _CoroutineTryToShowCurrentTaskTutorial(KQStaticTaskInfoData task) override;

private:
    void _OnButtonUpgrade(KQPfUIGarageMenuAppPageBranch_Expansion_Item& card);

    KQCityType _currentBranch = KQCityType::None;
};
