#pragma once

#include "game/core/objects/pool_item.h"
#include "game/ui/kit/optional_parts.h"

class KQPfUISimpleButton;

/// Base of the pop-ups. A caller pops one from the pool, sets it up and calls its ShowDialogBox
/// with an exit callback; the dialog answers once, with `_Exit`, and then ends itself. Nothing
/// stacks or queues dialogs, and only the blocker in the template makes one modal.
class DialogBase : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivot;                  ///< Active exactly while the dialog is shown.
    Ref<Node> _rootScale;              ///< What pops in; the target of the dialog's tweens.
    Ref<KQPfUISimpleButton> _btnExit;  ///< Optional.
    Ref<KQPfUISimpleButton> _btnExitForBorder;  ///< Optional; covers the screen around the panel.

    bool IsShown() const { return _pivot && _pivot->IsActiveSelf(); }

    /// Ends the pause and hides the dialog. An override also drops its callback and its texts.
    void CleanupObjectPool() override;

protected:
    /// Appearing with effect takes 0.5 s, also while the game is paused. Hiding is instant.
    void _ShowUI(bool show, bool withEffect);
    /// Binds both exit buttons, or neither when there is no `_btnExit`. The border's waits for the
    /// end of the pop-in.
    void _BindExitButtons(const Action& onExit);

    /// With true, stops the game's time until the dialog answers or is cleaned up.
    void _SetPause(bool pauseTimer);
    void _RestoreTimeScale();

    /// Keeps the listener of this showing in `slot`. Without one the dialog goes back to the pool
    /// unshown, since nobody would hear its answer, and this returns false.
    template <class Signature>
    bool _TakeListener(Callback<Signature>& slot,
                       std::type_identity_t<Callback<Signature>> onExit) {
        if (!onExit) {
            DestroySelf();
            return false;
        }
        slot = std::move(onExit);
        return true;
    }

    /// Restores the time scale, gives the answer, and calls DestroySelf unless the listener has.
    template <class... Args>
    void _Exit(Callback<void(Args...)>& onExit, std::type_identity_t<Args>... result) {
        const Lease<DialogBase> thisShowing = this;
        _RestoreTimeScale();
        onExit.Take()(result...);
        if (thisShowing)
            DestroySelf(0, 0);
    }

private:
    bool _pauseTimer = false;
    float _previousTimeScale = 1;
};
