#pragma once

#include "engine/tween/curve.h"
#include "game/core/objects/pool_item.h"
#include "game/ui/kit/optional_parts.h"

class CanvasGroup;

/// Covers the screen with a colour and clears it again, on game time.
class KQPfUISceneFadeInOut : public KQObjectPoolItemBase {
public:
    // Set by the template. A duration of 0 or less takes its colour at once.
    Ref<Image> _imgFade;
    /// What is shown over the colour, faded with its alpha; may be unset.
    Ref<CanvasGroup> _grpOver;
    Color _colFadeIn = Color::Black();
    float _durationFadeIn = 0;
    Curve _patterFadeIn = Curve::Linear({{0, 0}, {1, 1}});
    Color _colFadeOut = Color::Clear();  ///< Also its colour at rest.
    float _durationFadeOut = 1;
    Curve _patterFadeOut = Curve::Linear({{0, 0}, {1, 1}});

    /// Ignored while it is playing. With `autoDestroy` it goes back to the pool afterwards.
    void StartEffect(bool autoDestroy);
    Routine RoutineStartEffect(bool autoDestroy);
    void Cleanup();
    /// Whether one is still fading, and so covers some of the screen: a card shown meanwhile
    /// would show through it, over the loading screen's look.
    static bool IsAnyFading();

    void CleanupObjectPool() override { Cleanup(); }

protected:
    void OnCreate() override;
    /// Its routine ends here, whether or not it has run to its end.
    void OnDisable() override { _showing = false; }
    /// Under its colour at full strength nothing else shows, so nothing else is drawn.
    void OnLateUpdate() override;

private:
    Routine _CoroutineFadeTo(Color color, float duration, Curve pattern);

    bool _showing = false;
};
