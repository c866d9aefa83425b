#pragma once

#include <GLES3/gl3.h>

#include <deque>

namespace gl {

/// Hands the software renderer's other threads what has been sent, as `glFlush` does, but never
/// more than `kMostUnfinished` flushes ahead of them. The renderer bins each flush into one of its
/// own scenes, and makes a new one whenever all of them are still being filled; it keeps every
/// scene it has made for the process, each holding what it last drew, with the textures that
/// used, until it is taken again. Flushed ahead without bound, a long play met ever deeper queues
/// and the scenes piled up, a megabyte or two at a time. A flush held back loses nothing: what
/// was sent goes with the next.
class FlushGate {
public:
    static constexpr int kMostUnfinished = 4;

    FlushGate() = default;
    FlushGate(const FlushGate&) = delete;
    FlushGate& operator=(const FlushGate&) = delete;
    ~FlushGate();

    /// False when the other threads still have `kMostUnfinished` of its flushes to finish.
    bool Flush();

    /// Its flushes that the renderer had not finished when it last looked.
    int Unfinished() const { return int(_unfinished.size()); }

private:
    void _ForgetFinished();

    std::deque<GLsync> _unfinished;
};

}  // namespace gl
