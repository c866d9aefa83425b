#pragma once

#include "engine/render/gl/flush_gate.h"
#include "engine/render/gl/objects.h"
#include "engine/render/plan/batch.h"
#include "engine/render/screenshot.h"

namespace gl {

/// Sends the triangles of batches to the program in use, and keeps the GPU's copies of meshes.
class BatchDrawer {
public:
    void Draw(const Batch& batch, RenderStats& stats);
    /// Sets the renderer's other threads to work on what came before, unless they are far behind.
    void Flush() { _flushes.Flush(); }
    /// Sets them to work on all that came before, however far behind they are.
    void HandOver() { _flushes.HandOver(); }
    /// Whether they have finished all that was flushed.
    bool AllFinished() { return _flushes.AllFinished(); }
    /// Frees the copies of meshes that are gone.
    void Sweep();

private:
    struct Copy {
        explicit Copy(const Buffer& instances);

        std::weak_ptr<const Mesh> source;
        Buffer vertices{GL_ARRAY_BUFFER};
        Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
        VertexArray layout;
    };

    void _BindCopyOf(const MeshPtr& mesh);

    FlushGate _flushes;
    Buffer _instances{GL_ARRAY_BUFFER};
    Copy _streamed{_instances};
    std::unordered_map<const Mesh*, Copy> _copies;
};

}  // namespace gl
