#include "engine/render/plan/batch.h"

#include <glm/gtc/matrix_transform.hpp>

#include <bit>

namespace {

constexpr int kCrowdTriangles = 12'000;

void Mix(size_t& hash, uint64_t value) {
    hash = (hash ^ value) * 0x9e3779b97f4a7c15;
    hash ^= hash >> 29;
}

void Mix(size_t& hash, const void* pointer) { Mix(hash, std::bit_cast<uintptr_t>(pointer)); }

}  // namespace

size_t FingerprintOf(const Renderer& renderer) {
    size_t hash = 0;
    Mix(hash, renderer.RigidMesh()->get());
    std::array<uint64_t, sizeof(Mat4) / sizeof(uint64_t)> words;
    std::memcpy(words.data(), &renderer.GetNode().WorldMatrix(), sizeof words);
    for (const uint64_t word : words)
        Mix(hash, word);
    return hash;
}

Look Look::Of(const Renderer& renderer, const Material& material) {
    Look look{&material, renderer.OwnTexture()};
    if (renderer.lightMapIndex >= 0) {
        look.lightMapIndex = renderer.lightMapIndex;
        look.lightMapScaleOffset = renderer.lightMapScaleOffset;
    }
    return look;
}

bool Batch::IsCrowd() const {
    if (!mesh)
        return loose.TriangleCount() >= kCrowdTriangles;
    return instances.size() > 1 && mesh->TriangleCount() * std::ssize(instances) >= kCrowdTriangles;
}

void BatchList::Add(const Renderer& renderer, const Look& look, const View& view, float distance,
                    float size) {
    const MeshPtr* rigid = renderer.RigidMesh();
    const Mat4& world = renderer.GetNode().WorldMatrix();
    const bool mirrored = rigid && glm::determinant(glm::mat3(world)) < 0;

    Batch*& batch = _byKey[{look, rigid ? rigid->get() : nullptr, mirrored}];
    if (!batch) {
        batch = rigid ? &_Begin(look) : &AddInWorldSpace(look);
        batch->mesh = rigid ? *rigid : nullptr;
        batch->mirrored = mirrored;
    }
    batch->distance = std::min(batch->distance, distance);
    if (size >= 1) {
        if (rigid)
            batch->instances.emplace_back(glm::transpose(world));
        else
            renderer.AppendTriangles(view, batch->loose);
        return;
    }

    const Bounds box = renderer.WorldBounds();
    const Vec3 base{box.Center().x, box.min.y, box.Center().z};
    if (rigid) {
        const Mat4 shrink =
            glm::translate(glm::scale(glm::translate(Mat4(1), base), Vec3(size)), -base);
        batch->instances.emplace_back(glm::transpose(shrink * world));
        return;
    }
    const size_t first = batch->loose.vertices.size();
    renderer.AppendTriangles(view, batch->loose);
    for (Vertex& vertex : std::span(batch->loose.vertices).subspan(first))
        vertex.position = base + (vertex.position - base) * size;
}

Batch& BatchList::AddInWorldSpace(const Look& look) {
    Batch& batch = _Begin(look);
    batch.instances.emplace_back(1.0f);
    return batch;
}

void BatchList::Clear() {
    for (Batch* batch : _used) {
        batch->look = {};
        batch->mesh = nullptr;
        batch->loose.vertices.clear();
        batch->loose.indices.clear();
        batch->subset.clear();
        batch->instances.clear();
    }
    _used.clear();
    _byKey.clear();
}

void BatchList::SortByDistance() {
    std::ranges::sort(
        _used, {}, [](const Batch* batch) { return std::pair(batch->IsCrowd(), batch->distance); });
}

size_t BatchList::KeyHash::operator()(const Key& key) const {
    size_t hash = 0;
    Mix(hash, key.look.material);
    Mix(hash, key.mesh);
    return hash;
}

Batch& BatchList::_Begin(const Look& look) {
    Batch& batch =
        _used.size() < _storage.size() ? _storage[_used.size()] : _storage.emplace_back();
    batch.look = look;
    batch.mirrored = false;
    batch.distance = kInfinity;
    _used.push_back(&batch);
    return batch;
}
