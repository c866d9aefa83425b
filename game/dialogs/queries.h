#pragma once

#include "game/catalog/object_types.h"
#include "game/ui/kit/popups/dialog_base.h"

class KQPfTipBox;

// Small offers. Without a callback each goes back to the pool unshown. One that is paid with a
// video stays open unless that is watched to its end.

/// More experience for the rest of the day, for a video. Answers whether the boost was granted.
class KQPfUIQueryXPBoost : public DialogBase {
public:
    // Set by the template.
    Ref<Label> _textMainTitle;
    Ref<Label> _textSimpleDesciptionRV;
    Ref<KQPfUISimpleButton> _btnWatchAD;

    void ShowDialogBox(bool withEffect, Callback<void(bool boostActivated)> onExit);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void _OnVideoWatched();

    Callback<void(bool)> _OnExit;
};

/// Whether to open another counter. The caller does the opening.
class KQPfUIQueryUnlockNewCounter : public DialogBase {
public:
    // Set by the template.
    Ref<KQPfUISimpleButton> _btnUnlock;
    Ref<Node> _pointCenter;  ///< Optional.

    /// Before the exit callback.
    Callback<void(KQPfUIQueryUnlockNewCounter&)> OnButtonUnlock;

    void ShowDialogBox(KQType type, bool pauseTimer, bool withEffect, Action onExit);
    KQType CurrentUnlockType() const { return _currentUnlockType; }
    Vec3 GetCenterPosition() const { return (_pointCenter ? *_pointCenter : GetNode()).Position(); }

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    void _OnButtonUnlock();

    Action _OnExit;
    KQType _currentUnlockType = KQType::None;
};

/// The tips in a jar, for a video. The caller does the collecting.
class KQPfUIQueryCollectTipBox : public DialogBase {
public:
    /// The jar is null when it has gone meanwhile.
    using ExitCallback = Callback<void(bool collected, KQPfTipBox*)>;

    // Set by the template.
    Ref<KQPfUISimpleButton> _btnCollectByAD;
    Ref<Label> _textTotalTips;
    Ref<Label> _textMaxTips;

    void ShowDialogBox(float currentTip, float maxTip, KQPfTipBox* tipbox, bool pauseTimer,
                       bool withEffect, ExitCallback onExit);

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    void _Answer(bool collected);

    ExitCallback _OnExit;
    Lease<KQPfTipBox> _tipBox;
};
