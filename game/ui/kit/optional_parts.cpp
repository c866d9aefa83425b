/*
 * Forwards texts, sprites and a pulse to controls that may be absent, keeping the null checks out
 * of the callers.
 */
#include "game/ui/kit/optional_parts.h"

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

void SetText(Label* label, std::string_view text) {
    if (label)
        label->SetText(text);
}

void SetSprite(Image* image, SpritePtr sprite) {
    if (image)
        image->SetSprite(std::move(sprite));
}

void PulseIcon(Image* icon, Vec3 scale, float peak) {
    constexpr float kHalfDuration = 0.15f;
    if (!icon)
        return;
    // Ending a running pulse and starting from `scale` keeps quick repeats from adding up.
    tween::Kill(icon->GetNode());
    tween::Scale(icon->GetNode(), scale * peak, kHalfDuration)
        .From(scale)
        .SetEase(Ease::InOutSine)
        .SetLoops(2, Loop::Yoyo);
}
