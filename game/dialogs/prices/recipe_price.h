#pragma once

#include "game/catalog/menu_types.h"
#include "game/ui/kit/popups/dialog_base.h"

class KQPfUIOrderAppPageManageMenuPriceItem;

/// Sets the price of one menu from inside the store, or offers the menu while it is not acquired.
class KQPfUIQueryRecipePrice : public DialogBase {
public:
    /// The price is the one on the slider, saved or not.
    using ExitCallback = Callback<void(bool priceUpdated, KQMenuType, float price)>;

    // Set by the template.
    Ref<Label> _textTitle;
    Ref<KQPfUIOrderAppPageManageMenuPriceItem> _menuPriceItem;
    Ref<Node> _rootLocked;
    Ref<Image> _imgeMenuIcon;
    Ref<Label> _textMenuName;
    Ref<KQPfUISimpleButton> _btnAcquire;
    Ref<Node> _pointCenter;  ///< Optional.

    /// The caller does the acquiring, and then calls RefreshUILockStatus.
    Callback<void(KQPfUIQueryRecipePrice&, KQMenuType)> OnButtonAcquireMenu;

    /// Without a callback it goes back to the pool unshown.
    void ShowDialogBox(KQMenuType type, bool pauseTimer, bool withEffect, ExitCallback onExit);
    void RefreshUILockStatus();
    Vec3 GetCenterPosition() const { return (_pointCenter ? *_pointCenter : GetNode()).Position(); }

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    void _UpdateUIMetaData();
    void _OnButtonConfirmMenuPrice(KQPfUIOrderAppPageManageMenuPriceItem& row);
    void _ProcessExit(bool priceUpdated);

    ExitCallback _OnExit;
    KQMenuType _currentMenuType = kNoMenu;
};
