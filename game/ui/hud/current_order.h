#pragma once

#include "game/catalog/catalog.h"
#include "game/ui/hud/sliding_widget.h"

class KQPfUISimpleButton;

/// The next stock delivery: the time that is left, and two ways to skip it. It slides in while one
/// is queued.
class KQPfUICurrentOrder : public SlidingWidget {
public:
    // Set by the template.
    Ref<KQPfUISimpleButton> _btnSpeedUp;  ///< Its title is the price in energy.
    Ref<KQPfUISimpleButton> _btnSpeedUpByAD;
    Ref<Label> _textRemainedTime;

    Callback<void(KQReasonNotEnoughEnergy)> OnShowGuideForNotEnoughEnergy;

    KQPfUICurrentOrder() : SlidingWidget(448) {}

    /// Once for each installation.
    void TryToShowTutorialHandClick();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void _Refresh();
    void _OnButtonSpeedUp();
    void _OnButtonSpeedUpByAD();
    void _EnableButtons(bool enable);
    Routine _CoroutineRefresh(float delay);

    RoutineHandle _refreshing;
};
