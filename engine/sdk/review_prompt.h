#pragma once

#include "engine/core/named_enum.h"
#include "engine/scene/routine.h"

NAMED_ENUM(ReviewError, None = 0, ErrorRequestingFlow = 1, ErrorLaunchingFlow = 2);

/// Our stand-in for an app store's review prompt. Like a real one it is free to show nothing, and
/// with no store to rate in, it always does. Each step takes a frame.
class ReviewPrompt {
public:
    /// What a request gives and a launch needs.
    struct Flow {
        ReviewError error = ReviewError::None;
        bool isPrepared = false;
    };

    /// For tests: the step that fails.
    ReviewError failure = ReviewError::None;

    /// Both write their outcome into `flow`, which must outlive them.
    Routine Request(Flow* flow);
    Routine Launch(Flow* flow);

    int LaunchCount() const { return _launchCount; }

private:
    int _launchCount = 0;
};

/// The current engine's.
ReviewPrompt& GetReviewPrompt();
