/*
 * Turns each batch into one instanced draw call. A shared mesh is uploaded once and kept under its
 * address, while loose geometry and index subsets are streamed again for each draw. Every vertex
 * array here reads its instances from one common buffer, refilled before each call.
 */
#include "engine/render/gl/batch_drawer.h"

namespace gl {
namespace {

constexpr Attribute kVertexLayout[] = {
    {0, 3, GL_FLOAT, offsetof(Vertex, position)},      {1, 3, GL_FLOAT, offsetof(Vertex, normal)},
    {2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)}, {3, 2, GL_FLOAT, offsetof(Vertex, uv)},
    {4, 2, GL_UNSIGNED_BYTE, offsetof(Vertex, glow)},
};

constexpr Attribute kInstanceLayout[] = {
    {.location = 5, .offset = 0, .perInstance = true},
    {.location = 6, .offset = sizeof(Vec4), .perInstance = true},
    {.location = 7, .offset = 2 * sizeof(Vec4), .perInstance = true},
};

}  // namespace

BatchDrawer::Copy::Copy(const Buffer& instances) {
    layout.Attach(vertices, sizeof(Vertex), kVertexLayout);
    layout.Attach(instances, sizeof(Instance), kInstanceLayout);
}

void BatchDrawer::Draw(const Batch& batch, RenderStats& stats) {
    const Mesh& mesh = batch.mesh ? *batch.mesh : batch.loose;
    const std::vector<uint32_t>& indices = batch.subset.empty() ? mesh.indices : batch.subset;
    if (indices.empty())
        return;

    if (batch.IsCrowd())
        Flush();

    if (batch.mesh) {
        _BindCopyOf(batch.mesh);
    } else {
        _streamed.layout.Bind();
        _streamed.vertices.Upload(mesh.vertices);
    }
    // An index buffer attaches to the bound vertex array, so this comes after the binding above.
    if (!batch.mesh || !batch.subset.empty())
        _streamed.indices.Upload(indices);
    _instances.Upload(batch.instances);

    glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr,
                            GLsizei(batch.instances.size()));
    // 36 indices drawn for 10 instances count as 120 triangles.
    stats.AddDraw(int(indices.size() / 3 * batch.instances.size()));
}

void BatchDrawer::Sweep() {
    std::erase_if(_copies, [](const auto& entry) { return entry.second.source.expired(); });
}

void BatchDrawer::_BindCopyOf(const MeshPtr& mesh) {
    Copy& copy = _copies.try_emplace(mesh.get(), _instances).first->second;
    copy.layout.Bind();
    // A subset drawn earlier may have left the streamed index buffer attached to this array, so
    // the copy's own is attached again.
    copy.indices.Bind();
    // True for a new entry, and for one whose mesh died and left its address to another, so stale
    // contents are replaced.
    if (!copy.source.expired())
        return;
    copy.source = mesh;
    copy.vertices.Upload(mesh->vertices, GL_STATIC_DRAW);
    copy.indices.Upload(mesh->indices, GL_STATIC_DRAW);
}

}  // namespace gl
