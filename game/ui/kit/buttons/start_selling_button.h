#pragma once

#include "game/core/objects/pool_item.h"

class KQPfUISimpleButton;
class KQPfUITutorialTap;

/// The garage app's large button, which slides in and out and takes no tap on the way.
class KQPfUIButtonStartSelling : public KQObjectPoolItemBase {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<Node> _rootScale;
    Ref<KQPfUISimpleButton> _button;
    Vec3 _posButtonHideOffset{-512, 0, 0};

    Action OnButtonClicked;

    /// The first call takes the button's place at that moment as the one to slide to.
    void ShowButton();
    void HideButton(bool withEffect);
    void SetEnabled(bool enabled);
    Node& GetCenterPoint() const;

    /// Points a hand at the button, if no hand has pointed at a closing button before.
    Routine CoroutineTryToShowTutorial();

    void CleanupObjectPool() override;

protected:
    void OnCreate() override;

private:
    void _VerifyAwake();
    void _ShowUI(bool show);
    void _ShowButton(bool show, bool withEffect);
    void _OnButtonClicked();

    Ref<KQPfUITutorialTap> _tutorialTap;
    Vec3 _posButton{0};
    bool _awakeVerified = false;
    bool _isShowing = false;
};
