#pragma once

#include "engine/scene/component.h"

class Image;

/// A row of stars that fill one after the other, up to a rating such as 3.4.
class KQPfUIStarProgress : public Component {
public:
    // Set by the template.
    std::vector<Ref<Image>> _images;

    /// Starts again from empty stars. `speedPerOneStar` is the seconds of game time that a whole
    /// star takes; with 0 or less it takes one frame.
    void ShowProgress(float ratingScore, float speedPerOneStar);
    Routine RoutineShowProgress(float ratingScore, float speedPerOneStar);

    /// Of the nearest star that there is; zero without any.
    Vec3 GetImageItemPosition(int index) const;
};
