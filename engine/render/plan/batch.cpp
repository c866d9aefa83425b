#include "engine/render/plan/batch.h"

#include <glm/gtc/matrix_transform.hpp>

#include <bit>

namespace {

constexpr int kCrowdTriangles = 12'000;
/// A mesh with fewer triangles costs less to draw whole than to be picked from.
constexpr int kPickedTriangles = 200;
/// A mesh seen from two places in one frame is drawn whole for both, in one draw, unless it has
/// this many vertices. Picked, each would take a draw of its own, which costs a software renderer
/// about what shading 250 vertices does, to spare it about half of the mesh's vertices.
constexpr int kPickedApartVertices = 500;
/// A place for a draw lets go of its memory once it has held more than twice what it was given,
/// and this much besides, for this many rounds in a row. The draws land in about the same places
/// from one frame to the next, so the largest keep theirs; without it each place would come to
/// hold as much as the largest draw that ever landed in it.
constexpr size_t kSpareBytes = 64 * 1024;
constexpr int kRoundsBeforeLettingGo = 120;

template <typename T>
size_t HeldBytes(const std::vector<T>& items) {
    return items.capacity() * sizeof(T);
}

template <typename T>
size_t UsedBytes(const std::vector<T>& items) {
    return items.size() * sizeof(T);
}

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

namespace {

/// Shrinks towards the middle of the base of what is `box` in the world.
Mat4 ShrinkingTowardsBase(const Bounds& box, float size) {
    const Vec3 base{box.Center().x, box.min.y, box.Center().z};
    return glm::translate(glm::scale(glm::translate(Mat4(1), base), Vec3(size)), -base);
}

}  // namespace

Vec4 EyeOf(const View& view) {
    return view.IsOrthographic() ? Vec4(-view.Forward(), 0) : Vec4(view.eye, 1);
}

Bounds BatchList::AddOneSided(const Renderer& renderer, const Look& look, const View& view,
                              Vec4 seenFrom, float distance, float size) {
    const MeshPtr* rigid = renderer.RigidMesh();
    if (!rigid)
        return _AddFacingLoose(renderer, look, view, seenFrom, distance, size);
    if (!*rigid || (*rigid)->TriangleCount() < kPickedTriangles) {
        Add(renderer, look, view, distance, size);
        return renderer.WorldBounds();
    }

    Mat4 world = renderer.GetNode().WorldMatrix();
    if (size < 1)
        world = ShrinkingTowardsBase(renderer.WorldBounds(), size) * world;
    const Key key{look, rigid->get(), glm::determinant(glm::mat3(world)) < 0};
    Batch& batch = _FacingBatch(key, *rigid, glm::inverse(world) * seenFrom);
    batch.instances.emplace_back(glm::transpose(world));
    batch.distance = std::min(batch.distance, distance);
    return renderer.WorldBounds();
}

Batch& BatchList::_FacingBatch(const Key& key, const MeshPtr& mesh, Vec4 eye) {
    if (const auto whole = _byKey.find(key); whole != _byKey.end())
        return *whole->second;
    // The sun, seen from things that are turned alike, faces the same triangles of each.
    if (const auto same = _picked.find({key, eye}); same != _picked.end())
        return *same->second;
    const auto first = _firstPicked.find(key);
    if (first != _firstPicked.end() && std::ssize(mesh->vertices) < kPickedApartVertices) {
        Batch& batch = *first->second;
        batch.mesh = mesh;
        batch.subset.clear();
        _byKey.emplace(key, &batch);
        return batch;
    }

    Batch& batch = _Begin(key.look);
    _picked.emplace(PickedKey{key, eye}, &batch);
    _firstPicked.emplace(key, &batch);
    batch.mesh = mesh;
    batch.mirrored = key.mirrored;
    const std::vector<Vec4>& planes = _FacePlanesOf(mesh);
    batch.subset.resize(mesh->indices.size());
    size_t kept = 0;
    for (size_t triangle = 0; triangle < planes.size(); ++triangle) {
        // Always written and sometimes kept: a branch here would be guessed wrong too often.
        std::copy_n(&mesh->indices[triangle * 3], 3, &batch.subset[kept]);
        kept += glm::dot(planes[triangle], eye) > 0 ? 3 : 0;
    }
    batch.subset.resize(kept);
    // An empty subset would draw the whole mesh.
    if (kept == 0)
        batch.mesh = nullptr;
    return batch;
}

Bounds BatchList::_AddFacingLoose(const Renderer& renderer, const Look& look, const View& view,
                                  Vec4 eye, float distance, float size) {
    const Key key{look, nullptr, false};
    const auto before = _byKey.find(key);
    const size_t first = before == _byKey.end() ? 0 : before->second->loose.indices.size();
    const size_t firstVertex = before == _byKey.end() ? 0 : before->second->loose.vertices.size();
    Add(renderer, look, view, distance, size);

    // Built in the world, so that a mirror has turned the corners round already.
    Mesh& mesh = _byKey.at(key)->loose;
    Bounds added;
    for (const Vertex& vertex : std::span(mesh.vertices).subspan(firstVertex))
        added.Encapsulate(vertex.position);
    size_t kept = first;
    for (size_t index = first; index + 2 < mesh.indices.size(); index += 3) {
        const uint32_t* corners = &mesh.indices[index];
        const Vec3 a = mesh.vertices[corners[0]].position;
        const Vec3 normal = glm::cross(mesh.vertices[corners[1]].position - a,
                                       mesh.vertices[corners[2]].position - a);
        std::copy_n(corners, 3, &mesh.indices[kept]);
        kept += glm::dot(Vec4(normal, -glm::dot(normal, a)), eye) > 0 ? 3 : 0;
    }
    mesh.indices.resize(kept);
    return added;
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
        batch->instances.emplace_back(glm::transpose(ShrinkingTowardsBase(box, size) * world));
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

const std::vector<Vec4>& BatchList::_FacePlanesOf(const MeshPtr& mesh) {
    FacePlanes& known = _facePlanes[mesh.get()];
    if (known.mesh.lock() == mesh)
        return known.planes;
    known.mesh = mesh;
    known.planes.clear();
    for (size_t first = 0; first + 2 < mesh->indices.size(); first += 3) {
        const Vec3 a = mesh->vertices[mesh->indices[first]].position;
        const Vec3 b = mesh->vertices[mesh->indices[first + 1]].position;
        const Vec3 c = mesh->vertices[mesh->indices[first + 2]].position;
        const Vec3 normal = glm::cross(b - a, c - a);
        known.planes.emplace_back(normal, -glm::dot(normal, a));
    }
    return known.planes;
}

void BatchList::Clear() {
    _idleRounds.resize(_storage.size());
    for (size_t i = 0; i < _storage.size(); ++i) {
        Batch& batch = _storage[i];
        const size_t held = HeldBytes(batch.loose.vertices) + HeldBytes(batch.loose.indices) +
                            HeldBytes(batch.subset) + HeldBytes(batch.instances);
        const size_t used = UsedBytes(batch.loose.vertices) + UsedBytes(batch.loose.indices) +
                            UsedBytes(batch.subset) + UsedBytes(batch.instances);
        const bool spare = held > 2 * used + kSpareBytes;
        _idleRounds[i] = spare ? _idleRounds[i] + 1 : 0;
        batch.look = {};
        batch.mesh = nullptr;
        batch.loose.vertices.clear();
        batch.loose.indices.clear();
        batch.subset.clear();
        batch.instances.clear();
        if (_idleRounds[i] >= kRoundsBeforeLettingGo) {
            batch.loose = {};
            batch.subset = {};
            batch.instances = {};
            _idleRounds[i] = 0;
        }
    }
    _used.clear();
    _byKey.clear();
    _picked.clear();
    _firstPicked.clear();
    std::erase_if(_facePlanes, [](const auto& entry) { return entry.second.mesh.expired(); });
}

void BatchList::SortByDistance() {
    std::ranges::sort(
        _used, {}, [](const Batch* batch) { return std::pair(batch->IsCrowd(), batch->distance); });
}

size_t BatchList::PickedKeyHash::operator()(const PickedKey& key) const {
    size_t hash = KeyHash{}(key.key);
    for (int i = 0; i < Vec4::length(); ++i)
        Mix(hash, std::bit_cast<uint32_t>(key.eye[i]));
    return hash;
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
