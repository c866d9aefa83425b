#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Image;

/// Lets copies of an image rise from its node, pulsing between two colours.
class KQPfEffectSpriteBeam : public Component {
public:
    // Set by the template.
    Template _imageBeamPrefab;        ///< Has one Image.
    float _offsetForImageTo = 0.45f;  ///< The local height that they reach.
    float _imagePeriod = 0.3f;
    float _imageMoveDuration = 1;
    float _fadeDuration = 0.25f;
    Color _colFadeOutFrom = Color::White();
    Color _colFadeOutTo = Color::White();

    void StartEffect();
    /// Those that are rising vanish.
    void StopEffect();
    void Cleanup() { StopEffect(); }

private:
    void OnUpdate() override;
    Image& _TakeImage();
    static void _PutAway(Image& image);

    std::vector<Ref<Image>> _images;  ///< The inactive ones are spare.
    float _elapsed = 0;
    bool _started = false;
};
