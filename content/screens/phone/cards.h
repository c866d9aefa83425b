#pragma once

#include "content/screens/kit/kit.h"

class BankOffers;
class KQPfUIAssignFoodTruckBranchItem;
class KQPfUIAssignFoodTruckCrew;
class KQPfUIAssignFoodTruckCrewItem;
class KQPfUIGarageMenuAppPageBranch_Expansion_Item;
class KQPfUIOrderAppPageManageRecipeItem;
class StaffAssignmentPanel;

/// What the pages of both phones are made of. The wide ones fit any width from 900 units.
namespace phone {

/// A portrait, with a name under it if `withName`; about 170 units wide.
KQPfUIAssignFoodTruckCrewItem& AddStaffSlot(Node& root, bool withName);

inline constexpr float kStaffStripHeight = 340;
/// A title with minus and plus, over six slots. It has no ground of its own.
KQPfUIAssignFoodTruckCrew& AddStaffStrip(kit::Parent parent, const Placement& placement);

inline constexpr float kStaffPanelHeight = 600;
/// Makes the panel's node a card with a strip that high and, under that, the list of free staff.
void BuildStaffPanel(StaffAssignmentPanel& panel, float stripHeight = kStaffStripHeight);

/// Makes the node one row of work speed, 190 units high: a KQPfUIManagingAppWorkSpeedItem.
void BuildWorkSpeedRow(Node& root);
/// Gives a vertical list its row template of that.
void AddWorkSpeedRowTemplate(ListView& list);

/// From 200 by 150 units.
KQPfUIAssignFoodTruckBranchItem& AddSiteSlot(kit::Parent parent, const Placement& placement);
inline constexpr float kRecipeCardHeight = 288;
/// A recipe with its ingredients, and its price or the store level that it waits for; it wants to
/// be kRecipeCardHeight high and about 460 wide.
KQPfUIOrderAppPageManageRecipeItem& AddRecipeCard(kit::Parent parent, const Placement& placement);

/// At least 520 units high.
KQPfUIGarageMenuAppPageBranch_Expansion_Item& AddGrowthCard(
    kit::Parent parent, const Placement& placement = kit::at::Fill());

/// The whole of a bank page; at least 1100 by 700 units.
BankOffers& AddBankOffers(kit::Parent parent, const Placement& placement = kit::at::Fill());

/// What stands in place of an upgrade's button at the highest level.
Node& AddMaxTag(kit::Parent parent, const Placement& placement);
/// A grey pill with a padlock and a text, which is returned. The pill is the label's parent.
Label& AddLockNote(kit::Parent parent, const Placement& placement);
/// A pale green pill with a tick: something that is had already, and is not for tapping.
Node& AddDoneNote(kit::Parent parent, const Placement& placement, std::string_view text);

}  // namespace phone
