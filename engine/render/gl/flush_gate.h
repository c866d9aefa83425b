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
///
/// Each flush's fence is also held by a second sync object, which is never asked about, until a
/// later flush is seen to finish. The software renderer reads a fence's count without taking its
/// lock, and frees the fence once the count is full and nothing else holds it, while the thread
/// that filled the count may still be signalling and unlocking it: under load, that corrupted the
/// heap. Once a later fence is full, every one of its threads has let go of the earlier ones. A
/// frame's end goes through the gate too, so that its fence is held in the same way.
class FlushGate {
public:
    static constexpr int kMostUnfinished = 4;

    FlushGate() = default;
    FlushGate(const FlushGate&) = delete;
    FlushGate& operator=(const FlushGate&) = delete;
    ~FlushGate();

    /// False when the other threads still have `kMostUnfinished` of its flushes to finish.
    bool Flush();
    /// Flushes however far behind they are, for what must be handed over now: a frame's end.
    void HandOver();

    /// Its flushes that the renderer had not finished when it last looked.
    int Unfinished() const { return int(_unfinished.size()); }
    /// Whether the renderer has finished all of its flushes, as it looks now.
    bool AllFinished();

private:
    struct Flushed {
        GLsync asked;  ///< Polled for the end of the flush.
        GLsync held;   ///< Keeps the same fence alive.
    };

    void _ForgetFinished();
    void _Send();

    std::deque<Flushed> _unfinished;
    GLsync _lastFinished = nullptr;  ///< The `held` of the last flush seen to finish.
};

}  // namespace gl
