#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/curve.h"

class Image;
class KQPfUIProgressBarEx;
class Slider;

/// Fades the logos in, and then loads the loading scene.
class ControllerSplash : public Component {
public:
    struct _KQLogoInfo {
        Ref<Image> ImageLogo;
        Color ColorFrom;
        Color ColorTo;
        Curve CurvePattern = Curve::Linear({{0, 0}, {1, 1}});
    };

    // Set by the template.
    float _splashDuration = 2;
    std::vector<_KQLogoInfo> _imgLogo;

protected:
    void OnCreate() override { _ShowLogos(0); }
    void OnStart() override;

private:
    Routine _CoroutineSplash();
    void _ShowLogos(float t);
};

/// Fills a bar while it makes the objects that the first minutes need, and then loads the store,
/// if a day is under way there, or else the garage.
class ControllerSplashLoading : public Component {
public:
    // Set by the template. The slider and the bar are both optional.
    Ref<Image> _imgLogo;
    Ref<Slider> _slider;
    Ref<KQPfUIProgressBarEx> _progress;
    float _progressRatioForObjectLoad = 0.5f;  ///< The share of the bar that the objects fill.
    float _minimumTimeForSplash = 1.5f;

protected:
    void OnStart() override;

private:
    Routine _CoroutineLoad();
    Routine _CoroutineCreateInitialObjectPool();
    void _UpdateUIProgress(float shareOfTime);

    float _progressValueForObjectLoad = 0;
};

/// Applies the quality that the player chose; without a choice, a default, which is saved.
void SetStartUpQualityLevel(bool isDefaultMedium);
