#pragma once

#include "game/order_app/order_app_page.h"
#include "game/tables/terms.h"
#include "game/ui/kit/tab_menu.h"

class Image;
class KQPfUIMoney;
class KQPfUISimpleButton;

/// The phone of the store day, and the root of its pages. It hands every event of theirs to
/// `OnEventCityChanged` before it reacts to it itself.
class KQPfUIOrderApp : public RelayingOrderAppPage {
public:
    // Set by the template.
    Ref<KQPfUIMoney> _uiMoney;
    Ref<KQPfUIMoney> _uiEnergy;
    Ref<KQPfUISimpleButton> _btnExit;
    Ref<Image> _imageDim;  ///< Behind the phone; it fades with the slide.
    Vec3 _mainUIHidePosition{0, -1080, 0};

    /// The player has closed it, or placed an order.
    Action OnEventAppClosing;

    /// Ignored while it shows. `onExit` runs as soon as it starts to slide away.
    void ShowDialog(Callback<void(KQPfUIOrderApp&)> onExit);
    /// It returns to the pool when the slide is over.
    void HideDialog();
    bool IsShowing() const { return _isShowing; }
    /// Points at the exit button, once in the game, after the lesson on confirming a price.
    void _TryToShowTutorialForExit();

    void Cleanup() override;
    void DestroySelf(float = 0, float = 0) override { KQObjectPoolItemBase::DestroySelf(); }

private:
    void _MyAwake() override;
    void _MyStart() override { _ShowAmounts(); }
    void _MyOnEnable() override;
    void _MyOnDisable() override;
    TabHint _TutorialArrow_GetTabToShow(const KQStaticTaskInfoData& task) const override;
    void _OnEventForceAppClose(KQPfUIOrderAppPageBase*) override { _Close(); }
    void _OnEventCityChanged(KQPfUIOrderAppPageBase* page, KQCityChangeEventType event,
                             Value param1, Value param2, Value param3) override;

    void _Close();
    void _ShowAmounts();
    void _OnAmountChanged(KQPfUIMoney& counter);
    /// `isForHire`: the energy was for a hire on the staff pages.
    void _ShowGuideForNotEnough(bool isEnergy, bool isForHire = false);

    Callback<void(KQPfUIOrderApp&)> _onExit;
    float _dimAlpha = 0;
    bool _isShowing = false;
};

/// The handle on the app's main tab bar.
class KQPfUIOrderAppMainTab : public KQPfUIMyGameTabMenuHandler {};
