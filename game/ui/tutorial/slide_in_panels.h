#pragma once

#include "engine/core/value.h"
#include "game/catalog/interaction_types.h"
#include "game/ui/kit/popups/dialog_base.h"

class KQPfUITutorialTap;

/// Base of the panels that are one button, which slides in from the right. They block nothing else
/// and do not pause the game. The button stays in its place while a facility's panel slides in
/// above it, which shows only above the button's band.
class SlideInButtonPanel : public DialogBase {
public:
    // Set by the template.
    Vec3 _posButtonHideOffset{512, 0, 0};

    void HideCloseButton(bool withEffect) { _ShowButton(false, withEffect); }

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

    virtual KQPfUISimpleButton* _Button() const = 0;
    virtual void _OnButtonClicked() = 0;
    /// Whether the button leaves what the player is at, so that the back gesture presses it once
    /// nothing over it closes.
    virtual bool _IsAWayBack() const { return false; }

    void _SlideIn();
    /// False when it shows one already.
    bool _TryToShowTapHand();

private:
    void _ShowButton(bool show, bool withEffect);

    Lease<KQPfUITutorialTap> _tutorialTap;
    /// Where the button rests, from its anchors, so that it keeps its corner when the screen
    /// changes its shape.
    Vec2 _posButtonCloseStore{0};
};

/// The button that leaves a counter or a machine.
class KQPfUIQueryExitFacility : public SlideInButtonPanel {
public:
    // Set by the template.
    Ref<KQPfUISimpleButton> _btnExitFacility;

    /// Gets what ShowDialogBox was given, before the exit callback runs.
    Callback<void(KQInteractionType, Value)> OnButtonExitFacility;

    /// Without a callback it goes straight back to the pool.
    void ShowDialogBox(KQInteractionType actionType, Value actionParam,
                       Callback<void(KQPfUIQueryExitFacility&)> onExit);
    /// Counts no tutorial. False when it shows a hand already.
    bool TryToShowTutorialHandClick() { return _TryToShowTapHand(); }

    void CleanupObjectPool() override;

private:
    KQPfUISimpleButton* _Button() const override { return _btnExitFacility; }
    void _OnButtonClicked() override;
    bool _IsAWayBack() const override { return true; }

    Callback<void(KQPfUIQueryExitFacility&)> _onExit;
    KQInteractionType _actionType = KQInteractionType::None;
    Value _actionParameter;
};

/// The button that closes the store. It stays until its owner returns it.
class KQPfUIQueryCloseStore : public SlideInButtonPanel {
public:
    // Set by the template.
    Ref<KQPfUISimpleButton> _btnCloseStore;

    Action OnButtonCloseStore;

    /// Without a callback it goes straight back to the pool; it neither calls that nor pauses.
    void ShowDialogBox(bool pauseTimer, const Action& onExit);

    void CleanupObjectPool() override;

private:
    KQPfUISimpleButton* _Button() const override { return _btnCloseStore; }
    void _OnButtonClicked() override { OnButtonCloseStore(); }
};
