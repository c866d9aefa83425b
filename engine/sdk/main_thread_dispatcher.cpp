/*
 * Holds posted calls in one queue per engine and runs them from OnUpdate in a later frame.
 */
#include "engine/sdk/main_thread_dispatcher.h"

#include "engine/core/services.h"

#include <deque>

namespace {

struct PostedCall {
    int64_t frame;
    Action call;
};

using Queue = std::deque<PostedCall>;

}  // namespace

void MainThreadDispatcher::Post(Action call) {
    PerEngine<Queue>().push_back({Time::Frame(), std::move(call)});
}

void MainThreadDispatcher::OnUpdate() {
    Queue& queue = PerEngine<Queue>();
    // Frame numbers ascend along the queue, so the front decides; a call posted from within this
    // loop carries the current frame and waits.
    while (!queue.empty() && queue.front().frame < Time::Frame()) {
        const Action call = std::move(queue.front().call);
        queue.pop_front();
        call();
    }
}
