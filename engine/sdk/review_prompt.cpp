/*
 * Plays a review prompt with no store behind it: a request marks the flow as prepared, and a
 * launch uses that mark up.
 */
#include "engine/sdk/review_prompt.h"

#include "engine/core/services.h"

ReviewPrompt& GetReviewPrompt() { return PerEngine<ReviewPrompt>(); }

Routine ReviewPrompt::Request(Flow* flow) {
    co_await NextFrame();
    flow->isPrepared = failure != ReviewError::ErrorRequestingFlow;
    flow->error = flow->isPrepared ? ReviewError::None : failure;
}

Routine ReviewPrompt::Launch(Flow* flow) {
    co_await NextFrame();
    // The exchange clears the mark even when the launch fails, so another try needs a new request.
    const bool launched = std::exchange(flow->isPrepared, false) && failure == ReviewError::None;
    flow->error = launched ? ReviewError::None : ReviewError::ErrorLaunchingFlow;
    _launchCount += launched ? 1 : 0;
}
