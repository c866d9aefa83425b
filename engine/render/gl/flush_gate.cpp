#include "engine/render/gl/flush_gate.h"

namespace gl {

FlushGate::~FlushGate() {
    for (const GLsync sync : _unfinished)
        glDeleteSync(sync);
}

bool FlushGate::Flush() {
    _ForgetFinished();
    if (Unfinished() >= kMostUnfinished)
        return false;
    // The fence marks all that was sent before it, and the flush hands that over.
    _unfinished.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
    glFlush();
    return true;
}

void FlushGate::_ForgetFinished() {
    // They finish in the order in which they were flushed.
    while (!_unfinished.empty() &&
           glClientWaitSync(_unfinished.front(), 0, 0) != GL_TIMEOUT_EXPIRED) {
        glDeleteSync(_unfinished.front());
        _unfinished.pop_front();
    }
}

}  // namespace gl
