#pragma once

#include "game/player/interaction_action.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUIHandClick;
class KQPfUISimpleContinuousButton;

/// The buttons with which the player acts on what is aimed at or held. It shows the actions that
/// it is given, and hands the chosen one back.
class KQPfUIInteractableActions : public Component {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<Node> _parentTutorialHand;
    Ref<Node> _rootNormalMenu;
    Ref<Node> _rootInstallFurnitureMenu;
    Ref<KQPfUISimpleContinuousButton> _btnPick;
    Ref<KQPfUISimpleContinuousButton> _btnOpenClose;
    SpritePtr _iconBoxOpen;
    SpritePtr _iconBoxClose;
    Ref<KQPfUISimpleContinuousButton> _btnDrop;
    Ref<KQPfUISimpleContinuousButton> _btnFurnitureRotateClockwise;
    Ref<KQPfUISimpleContinuousButton> _btnFurnitureRotateCounterClockwise;
    Ref<KQPfUISimpleContinuousButton> _btnFurnitureInstall;
    Ref<KQPfUISimpleContinuousButton> _btnFurnitureCancel;

    /// For every tap, and every repeat of a held button.
    Callback<void(KQInteractionType, Value)> OnInvokeInteractionType;

    /// Each button gets the first action of its kind. With PlaceFurniture_Place among them, the
    /// furniture buttons show instead. Removes the tutorial hand.
    void SetInteractableButtons(const InteractionActions& actions,
                                bool showCancelButtonOnPlaceFurniture);
    void ShowInteractableButtons(bool show) { SetActive(_pivot, show); }
    /// Ends the repeats of the pick button's present press.
    void ResetAllContinuousButtonWorking();

    /// False, with no hand, unless the action's button shows and is enabled. PlaceFurniture_Place
    /// counts as the install button's action.
    bool ShowTutorialForActionMenu(KQInteractionType actionMenu);
    /// None without a hand.
    KQInteractionType GetCurrentActionMenuForTutorialHand() const { return _currentHandActionMenu; }
    void TryToClearTutorialForActionMenu();
    /// Hides the hand for a while, or shows it again.
    void ShowTutorialHandClick(bool show);

protected:
    void OnCreate() override;

private:
    void _Assign(KQPfUISimpleContinuousButton& button, const InteractionAction& action);
    KQPfUISimpleContinuousButton* _ButtonOf(KQInteractionType action) const;

    Lease<KQPfUIHandClick> _hand;
    KQInteractionType _currentHandActionMenu = KQInteractionType::None;
};
