/*
 * Tiles and colours the floor of a road piece, lays out a row of such pieces, and joins several
 * spline paths into one. The joined path is stored in the local space of the node that carries it,
 * and building it again replaces the former one.
 */
#include "game/level_mode/road.h"

#include "engine/core/text_format.h"
#include "engine/render/mesh_renderer.h"

void KQPfRoadBase::_UpdateTextureScale() {
    if (!Wired(_scalingRoot) || !Wired(_meshFloorTexture))
        return;
    // Keeps the texture's density equal on short and long pieces: a z scale of 2 with factor 5
    // repeats it 10 times.
    _meshFloorTexture->OwnMaterial().SetTextureScale(
        property::kBaseMap, {1, _scalingRoot->LocalScale().z * _meshTextureScalingFactor});
}

void KQPfRoadBase::SetRoadColor(Color color) {
    if (!_meshFloorTexture)
        return;
    _meshFloorTexture->OwnMaterial().SetColor(color);
    std::vector<MaterialPtr>& materials = _meshFloorTexture->materials;
    for (size_t i = 1; i < materials.size(); ++i) {
        if (!materials[i])
            continue;
        // Copied before it is coloured, so that other users of the same material keep their
        // colour.
        materials[i] = materials[i]->Copy();
        materials[i]->SetColor(color);
    }
}

bool KQPfRoadMap::BuildRoad() {
    if (!_rootRoad)
        return false;
    while (_rootRoad->ChildCount() > 0) {
        Node& old = _rootRoad->Child(0);
        old.SetActive(false);
        // Detaching lowers the child count, on which the loop's end depends.
        old.SetParent(nullptr);
        old.Destroy();
    }
    if (!_prefabRoad || RoadPieceCount <= 0)
        return false;
    for (int i = 0; i < RoadPieceCount; ++i) {
        Node& piece = Instantiate(_prefabRoad, _rootRoad);
        // With length 8, the third piece lies at z 16 and its name ends in "[3]".
        piece.SetLocalPosition({0, 0, RoadPieceLength * float(i)});
        piece.SetName(piece.Name() + FormatText("[{0}]", i + 1));
    }
    return true;
}

bool KQRoadPath::BuildPath(std::span<const Ref<SplinePath>> paths, Node& transformOfPath) {
    // Leaves before Clear, so an empty list keeps the former path.
    if (paths.empty())
        return false;
    std::vector<Vec3> points;
    for (const SplinePath* path : paths) {
        // Each later path starts where the one before it ends.
        for (size_t i = points.empty() ? 0 : 1; i < path->Waypoints().size(); ++i)
            points.push_back(transformOfPath.InverseTransformPoint(
                path->GetNode().TransformPoint(path->Waypoints()[i])));
    }
    Clear();
    _path = transformOfPath.Add<SplinePath>();
    _path->SetWaypoints(points);
    return true;
}

void KQRoadPath::Clear() {
    if (SplinePath* old = std::exchange(_path, nullptr))
        old->DestroyComponent();
}
