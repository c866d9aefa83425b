/*
 * Picks the look of the button for each action offered to the player, and lists the actions,
 * either all of them or those for boxes.
 */
#include "game/catalog/interaction_types.h"

namespace KQInteractableType {
namespace {

using enum KQInteractionType;

// A plain function, because MembersWhere takes its test as a template argument. It accepts 2001 to
// 2005.
bool IsBoxAction(KQInteractionType action) { return IsBetween(action, Box_Begin, Box_End); }

}  // namespace

KQInteractionButtonKind InteractionButtonKindOf(KQInteractionType action) {
    switch (action) {
    case Counter_StartCheckout:
    case Machine_Occupy:
    case MenuServeTable_Occupy:
    case Unlock_Target:
    case CommonPickUp:
    case BoxPlaceItem:
    case BoxThrowAway:
    case BoxPlaceAtShelf:
    case IngredientStorage_PickUp:
    case IngredientStorage_Place:
    case CookingMachine_PrepTray_Place:
    case MenuTag_SetPrice:
    case Trash_CleanUpTable:
    case TipBox_Collect:
    case ADContainerBox_Collect: return KQInteractionButtonKind::HandPick;
    case BoxOpen:
    case BoxClose: return KQInteractionButtonKind::OpenClose;
    case CommonDrop: return KQInteractionButtonKind::Drop;
    // Counter_StopCheckout and Machine_Unoccupy come here, and so does a new action until it gets
    // a case.
    default: return KQInteractionButtonKind::None;
    }
}

const std::vector<KQInteractionType>& GetAllInteractableActions() {
    return AllMembers<KQInteractionType>();
}

const std::vector<KQInteractionType>& GetAllInteractionForBox() {
    return MembersWhere<KQInteractionType, IsBoxAction>();
}

}  // namespace KQInteractableType
