/*
 * Fills a row of images one after the other from a routine that adds a little each frame.
 * ShowProgress stops the component's running routines first, so that two fills never work on the
 * same stars.
 */
#include "game/ui/kit/bars/star_progress.h"

#include "engine/ui/image.h"

void KQPfUIStarProgress::ShowProgress(float ratingScore, float speedPerOneStar) {
    StopAllRoutines();
    StartRoutine(RoutineShowProgress(ratingScore, speedPerOneStar));
}

Routine KQPfUIStarProgress::RoutineShowProgress(float ratingScore, float speedPerOneStar) {
    for (Image* star : _images)
        if (star)
            star->SetFillAmount(0);
    for (size_t index = 0; index < _images.size(); ++index) {
        const Ref<Image> star = _images[index];
        // A rating of 3.4 gives targets of 1, 1, 1, 0.4 and then 0. A star with target 0 skips the
        // loop and costs no frame.
        const float target = Clamp01(ratingScore - static_cast<float>(index));
        while (star && star->FillAmount() < target) {
            const float step = speedPerOneStar > 0 ? Time::Delta() / speedPerOneStar : 1;
            // The cap makes the fill land on the target, which ends the loop.
            star->SetFillAmount(std::min(star->FillAmount() + step, target));
            co_await NextFrame();
        }
    }
}

Vec3 KQPfUIStarProgress::GetImageItemPosition(int index) const {
    if (_images.empty())
        return Vec3{0};
    const Image* star = _images[Clamp(index, 0, static_cast<int>(_images.size()) - 1)];
    return star ? star->GetNode().Position() : Vec3{0};
}
