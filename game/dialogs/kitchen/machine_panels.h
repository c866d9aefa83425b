#pragma once

#include "game/catalog/object_types.h"
#include "game/dialogs/kitchen/slide_in_panel.h"

class KQPfMachineBase;

/// Base of the pooled panels that a machine shows while the player works at it. The machine may
/// return one to the pool at any time.
class MachinePanelBase : public SlideInPanel {
public:
    /// False, and nothing happens, for no machine, or while it is showing.
    bool ShowDialog(KQPfMachineBase* machine, Action onExit);
    /// Calls `onExit` now, slides out and then returns to the pool.
    void HideDialog();
    /// For a close button.
    void _OnButtonExit() { HideDialog(); }

    void CleanupObjectPool() override;

private:
    Action _onExit;
};

/// Offers to fill an empty tray for a video.
class KQPfUIFillTrayByRV : public MachinePanelBase {
public:
    // Set by the template.
    Ref<Image> _iconIngredient;
    Ref<Label> _textIngredientName;
    Ref<KQPfUISimpleButton> _btnFillTrayByRV;

    Action OnButtonFillTrayByRV;

    KQType IngredientTypeToFill() const { return _ingredientTypeToFill; }
    void SetIngredientTypeToFill(KQType ingredient);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    KQType _ingredientTypeToFill = KQType::None;
};

/// The buttons that drop the menu that is being made, or start it afresh.
class KQPfUIMenuInMachine : public MachinePanelBase {
public:
    // Set by the template.
    Ref<KQPfUISimpleButton> _btnClearSelectedMenu;
    Ref<KQPfUISimpleButton> _btnRefreshMakingMenu;

    Action OnButtonClearSelectedMenu;
    Action OnButtonRefreshMakingMenu;

    /// Nothing for no machine, or while it is showing. The machine sets the buttons once it shows.
    void ShowDialog(KQPfMachineBase* machine, Action onExit);
    void EnableButton_ClearSelectedMenu(bool enable);
    void EnableButton_RefreshMakingMenu(bool enable);
    /// Redraws the panel once it has come in. Its two buttons are all that it shows, and they are
    /// the machine's to set, so there is nothing of its own to draw.
    void RefreshListView() {}

protected:
    void OnCreate() override;
};
