#pragma once

#include "engine/scene/component.h"

class Label;

/// Announces an automatic interstitial. It stays hidden, since none is ever ready.
class KQPfUIAutomaticADDisplay : public Component {
public:
    // Set by the template.
    Ref<Node> _pivot;
    Ref<Label> _textRemainedTime;
    float _countdownDuration = 5;

protected:
    void OnCreate() override;
    void OnEnable() override { StartRoutine(_CoroutineWatch()); }

private:
    Routine _CoroutineWatch();
};
