/*
 * Merges the static renderers of each look into one world-space mesh and picks from it, for each
 * view, the triangles worth drawing. Note gathers a frame's members and sums their fingerprints;
 * AddDraws merges again where the sum differs from the merged one, selects triangles, and empties
 * the members for the next round. In a merged mesh, the indices, the planes and the sun flags
 * share one triangle numbering, ordered by patch, so a patch is just a range in all three.
 */
#include "engine/render/plan/scenery.h"

#include "engine/core/frame_costs.h"

#include <map>

namespace {

constexpr float kPatchSide = 5;

/// A column of space, and whether it is for the triangles that are too large to stay inside one.
using PatchKey = std::tuple<int, int, bool>;

std::array<Vec3, 3> CornersOf(const Mesh& mesh, size_t triangle) {
    const uint32_t* index = &mesh.indices[triangle * 3];
    return {mesh.vertices[index[0]].position, mesh.vertices[index[1]].position,
            mesh.vertices[index[2]].position};
}

Bounds BoundsOf(const std::array<Vec3, 3>& corners) {
    const auto& [a, b, c] = corners;
    return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))};
}

// Files each triangle under the column that holds its centre: x -1 and z 12 give cell (-1, 2).
// Small triangles reach at most 2.5 m out of their column, and larger ones get a patch of their
// own there, so that they do not swell the bounds of the small ones.
std::map<PatchKey, std::vector<uint32_t>> TrianglesByPatch(const Mesh& mesh) {
    std::map<PatchKey, std::vector<uint32_t>> patches;
    // Neighbouring triangles often share a patch, which saves the lookup. Inserting into a map
    // leaves this iterator valid.
    auto last = patches.end();
    for (int triangle = 0; triangle < mesh.TriangleCount(); ++triangle) {
        const Bounds box = BoundsOf(CornersOf(mesh, triangle));
        const Vec3 cell = box.Center() / kPatchSide;
        const PatchKey key{FloorToInt(cell.x), FloorToInt(cell.z),
                           Length(Flat(box.Size())) > kPatchSide};
        if (last == patches.end() || last->first != key)
            last = patches.try_emplace(key).first;
        last->second.push_back(triangle);
    }
    return patches;
}

/// Where merged scenery goes in the near-to-far order: after all that was not merged, and the
/// light-mapped ground after the rest, since everything else may hide it. What lies beneath the
/// ground goes last, so that only what shows through its cracks is shaded.
float DistanceOf(const Look& look) {
    constexpr float kFarthest = std::numeric_limits<float>::max();
    if (look.material->GetFloat(property::kBeneath) > 0)
        return kFarthest;
    return look.lightMapIndex >= 0 ? kFarthest / 2 : kFarthest / 4;
}

}  // namespace

MergedMesh::MergedMesh(std::span<const Renderer* const> renderers) {
    Mesh mesh;
    for (const Renderer* renderer : renderers)
        renderer->AppendTriangles({}, mesh);

    std::vector<uint32_t> ordered;
    ordered.reserve(mesh.indices.size());
    _planes.reserve(mesh.TriangleCount());
    for (const auto& [key, triangles] : TrianglesByPatch(mesh)) {
        Patch patch{.firstTriangle = uint32_t(_planes.size())};
        for (const uint32_t triangle : triangles) {
            const auto corners = CornersOf(mesh, triangle);
            // Not normalised, since only the sign of the plane test matters. A triangle without
            // area gets an all-zero plane and so fails that test when drawn one-sided.
            const Vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
            _planes.emplace_back(normal, -glm::dot(normal, corners[0]));
            patch.bounds.Encapsulate(BoundsOf(corners));
            std::copy_n(&mesh.indices[size_t(triangle) * 3], 3, std::back_inserter(ordered));
        }
        patch.endTriangle = uint32_t(_planes.size());
        _patches.push_back(patch);
    }
    // Only now, because the loop reads triangles by their old numbers. The vertices stay where
    // they were.
    mesh.indices = std::move(ordered);
    _mesh = std::make_shared<Mesh>(std::move(mesh));
}

// Lends the caller's lists to a single selection, so new indices go after those already there.
// Without a light every patch has rooms ~0u, the default of Selection, and so no second selection
// is made whose triangles would be lost.
void MergedMesh::Select(const View& view, bool doubleSided, const ShadowReach* shadows,
                        std::vector<uint32_t>& indices, std::vector<uint32_t>& unshadowed) {
    std::vector<Selection> selections(1);
    std::swap(selections[0].indices, indices);
    std::swap(selections[0].unshadowed, unshadowed);
    _Select(view, doubleSided, shadows, nullptr, selections);
    std::swap(selections[0].indices, indices);
    std::swap(selections[0].unshadowed, unshadowed);
}

void MergedMesh::Select(const View& view, bool doubleSided, const ShadowReach* shadows,
                        const Daylight& light, std::vector<Selection>& selections) {
    for (Selection& selection : selections) {
        selection.indices.clear();
        selection.unshadowed.clear();
    }
    _Select(view, doubleSided, shadows, &light, selections);
}

void MergedMesh::_Select(const View& view, bool doubleSided, const ShadowReach* shadows,
                         const Daylight* light, std::vector<Selection>& selections) {
    // By their far sides, which puts the ground after what stands on it.
    std::vector<std::pair<float, const Patch*>> seen;
    for (const Patch& patch : _patches) {
        if (view.frustum.Sees(patch.bounds))
            seen.emplace_back(
                Distance(view.eye, patch.bounds.Center()) + Length(patch.bounds.Extents()), &patch);
    }
    std::ranges::sort(seen);
    if (shadows)
        _FaceSun(shadows->toSun);

    // With w at 0 the plane's offset drops out and only its direction counts, as parallel rays
    // need; with w at 1 the test asks on which side of the plane the eye lies.
    const Vec4 eye = view.IsOrthographic() ? Vec4(-view.Forward(), 0) : Vec4(view.eye, 1);
    for (const auto& [distance, patch] : seen) {
        // A point looks for its shadow a step off its surface, which may take it into the map.
        const Vec3 step{shadows ? shadows->step : 0};
        const bool beyondShadows =
            shadows && !shadows->map.Sees({patch->bounds.min - step, patch->bounds.max + step});
        const uint32_t rooms = light ? light->RoomsReaching(patch->bounds) : ~0u;
        auto selection = std::ranges::find(selections, rooms, &Selection::rooms);
        if (selection == selections.end())
            selection = selections.insert(selection, Selection{.rooms = rooms});
        // Taken after the insertion above, which may move the selections and leave older pointers
        // dangling.
        std::array<std::vector<uint32_t>*, 2> lists{&selection->indices, &selection->unshadowed};
        std::array<size_t, 2> counts{};
        for (size_t list = 0; list < lists.size(); ++list) {
            counts[list] = lists[list]->size();
            // Room for the whole patch in both lists, as all of it may go to either. A rejected
            // triangle does not advance the count, so the next one overwrites it, and the resize
            // at the end cuts off what is left.
            lists[list]->resize(counts[list] +
                                size_t(patch->endTriangle - patch->firstTriangle) * 3);
        }
        for (size_t triangle = patch->firstTriangle; triangle < patch->endTriangle; ++triangle) {
            // Always written and sometimes kept: a branch here would be guessed wrong too often.
            const size_t list = beyondShadows || (shadows && _turnedAway[triangle]);
            std::copy_n(&_mesh->indices[triangle * 3], 3, &(*lists[list])[counts[list]]);
            counts[list] += doubleSided || glm::dot(_planes[triangle], eye) > 0 ? 3 : 0;
        }
        for (size_t list = 0; list < lists.size(); ++list)
            lists[list]->resize(counts[list]);
    }
}

// Runs again only when the sun's direction changes. A new merge replaces the whole MergedMesh and
// with it `_sunSeen`, so old flags cannot outlive their triangles.
void MergedMesh::_FaceSun(Vec3 toSun) {
    if (_sunSeen == toSun)
        return;
    _sunSeen = toSun;
    _turnedAway.resize(_planes.size());
    for (size_t triangle = 0; triangle < _planes.size(); ++triangle) {
        const uint32_t* index = &_mesh->indices[triangle * 3];
        // Such a corner gets no sunlight, and so there is none for a shadow to take away.
        _turnedAway[triangle] = std::ranges::all_of(std::span(index, 3), [&](uint32_t corner) {
            return glm::dot(_mesh->vertices[corner].normal, toSun) <= 0;
        });
    }
}

void Scenery::Note(const Renderer& renderer, const Look& look) {
    const auto found = std::ranges::find(_groups, look, &Group::look);
    Group& group = found != _groups.end() ? *found : _groups.emplace_back(Group{.look = look});
    group.members.push_back(&renderer);
    // Summed, so that hiding and showing one within a frame, which reorders them, changes nothing.
    group.fingerprint += FingerprintOf(renderer);
}

void Scenery::AddDraws(const View& view, const Daylight& light, const ShadowReach* shadows,
                       BatchList& draws) {
    // A look that nobody noted since the last call loses its merged mesh here, and is merged
    // afresh if it returns.
    std::erase_if(_groups, [](const Group& group) { return group.members.empty(); });
    for (Group& group : _groups) {
        if (group.fingerprint != group.mergedFingerprint)
            _Merge(group);
        group.members.clear();
        group.fingerprint = 0;

        const bool lit = group.look.material->shading != Shading::Unlit;
        // An empty Daylight has no rooms, so all patches of an unlit look land in one selection
        // with rooms 0.
        group.merged.Select(view, group.look.material->doubleSided, lit ? shadows : nullptr,
                            lit ? light : Daylight{}, group.selections);
        for (MergedMesh::Selection& selection : group.selections) {
            if (selection.indices.empty() && selection.unshadowed.empty())
                continue;
            Batch& batch = draws.AddInWorldSpace(group.look);
            Batch& unshadowed = draws.AddInWorldSpace(group.look);
            unshadowed.look.unshadowed = true;
            for (Batch* part : {&batch, &unshadowed}) {
                part->look.rooms = selection.rooms;
                // Swapped rather than copied; the selection keeps the batch's former list, which
                // the next Select empties before use.
                part->subset.swap(part == &batch ? selection.indices : selection.unshadowed);
                if (!part->subset.empty())
                    part->mesh = group.merged.GetMesh();
                part->distance = DistanceOf(group.look);
            }
        }
    }
}

// Must run before AddDraws clears the members and the fingerprint, as it reads both.
void Scenery::_Merge(Group& group) {
    const frame_costs::Timed timed("scenery merged");
    group.merged = MergedMesh(group.members);
    group.mergedFingerprint = group.fingerprint;
    group.sources.clear();
    for (const Renderer* member : group.members)
        group.sources.push_back(*member->RigidMesh());
}
