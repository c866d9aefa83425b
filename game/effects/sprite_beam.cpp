/*
 * Sends copies of an image upwards, one each period while started. OnUpdate takes a spare copy or
 * makes one and gives it two tweens, a colour pulse and a rise. The end of the rise puts the copy
 * away, and being inactive marks it as spare.
 */
#include "game/effects/sprite_beam.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

void KQPfEffectSpriteBeam::StartEffect() {
    // The timer starts full, so the first image does not wait out a period. A start while running
    // changes nothing.
    if (Wired(_imageBeamPrefab) && !std::exchange(_started, true))
        _elapsed = _imagePeriod;
}

void KQPfEffectSpriteBeam::StopEffect() {
    _started = false;
    for (Image* image : _images)
        _PutAway(*image);
}

void KQPfEffectSpriteBeam::OnUpdate() {
    _elapsed += Time::Delta();
    if (!_started || _elapsed <= _imagePeriod)
        return;
    _elapsed = 0;
    Image& image = _TakeImage();
    tween::Tint(image, _colFadeOutTo, _fadeDuration)
        .From(_colFadeOutFrom)
        .SetEase(Ease::Linear)
        .SetLoops(kLoopForever, Loop::Yoyo);
    tween::MoveLocal(image.GetNode(), {0, _offsetForImageTo, 0}, _imageMoveDuration)
        .From(Vec3{0})
        .SetEase(Ease::Linear)
        .OnComplete({&image, [&image] { _PutAway(image); }});
}

Image& KQPfEffectSpriteBeam::_TakeImage() {
    for (Image* image : _images) {
        if (!image->GetNode().IsActiveSelf()) {
            image->GetNode().SetActive(true);
            return *image;
        }
    }
    // With a rise of 1 second and a period of 0.3, about four copies are made before the first is
    // free again.
    return *_images.emplace_back(Instantiate(_imageBeamPrefab, &GetNode()).GetInChildren<Image>());
}

void KQPfEffectSpriteBeam::_PutAway(Image& image) {
    // The pulse belongs to the image and the rise to its node, so both are killed. The pulse loops
    // forever and would not end by itself.
    tween::Kill(&image);
    tween::Kill(&image.GetNode());
    image.GetNode().SetActive(false);
}
