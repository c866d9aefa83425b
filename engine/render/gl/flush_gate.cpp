#include "engine/render/gl/flush_gate.h"

namespace gl {

FlushGate::~FlushGate() {
    for (const Flushed& flushed : _unfinished) {
        glDeleteSync(flushed.asked);
        glDeleteSync(flushed.held);
    }
    if (_lastFinished)
        glDeleteSync(_lastFinished);
}

bool FlushGate::Flush() {
    _ForgetFinished();
    if (Unfinished() >= kMostUnfinished)
        return false;
    _Send();
    return true;
}

void FlushGate::HandOver() {
    _ForgetFinished();
    _Send();
}

bool FlushGate::AllFinished() {
    _ForgetFinished();
    return _unfinished.empty();
}

void FlushGate::_Send() {
    // Both fences mark all that was sent before them, and the flush hands that over. Nothing is
    // sent between them, so they are the one fence.
    const GLsync asked = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    const GLsync held = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    _unfinished.push_back({asked, held});
    glFlush();
}

void FlushGate::_ForgetFinished() {
    // They finish in the order in which they were flushed.
    while (!_unfinished.empty() &&
           glClientWaitSync(_unfinished.front().asked, 0, 0) != GL_TIMEOUT_EXPIRED) {
        glDeleteSync(_unfinished.front().asked);
        if (_lastFinished)
            glDeleteSync(_lastFinished);
        _lastFinished = _unfinished.front().held;
        _unfinished.pop_front();
    }
}

}  // namespace gl
