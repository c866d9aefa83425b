// The level mode's road.
#include "game/level_mode/road.h"

#include "engine/mesh/shapes.h"
#include "engine/render/add_model.h"
#include "engine/render/exhibit.h"

namespace {

constexpr float kPieceLength = 8;

/// One metre of it, from the origin on.
Model BuildSurface() {
    return (shapes::Block({4, 0.1f, 1}, Color::Hex(0x5d6470)) +
            shapes::Block({0.3f, 0.2f, 1}, Color::Hex(0xd9d4c7)).At(2.15f, 0, 0).PairX() +
            shapes::Block({0.15f, 0.11f, 0.5f}, Color::White()))
        .At(0, 0, 0.5f);
}

void BuildPiece(Node& root) {
    auto& piece = root.Add<KQPfRoadBase>();
    piece._meshFloorTexture =
        AddModel(root, "Surface", Shared<BuildSurface>(), {.scale = {1, 1, kPieceLength}});
    piece._scalingRoot = piece._meshFloorTexture->GetNode();
    auto& path = root.Add<SplinePath>();
    path.SetWaypoints({{0, 0, 0}, {0, 0, kPieceLength}});
    root.Add<KQPfRoadPathElement>().RoadPath = path;
}

void BuildRoad(Node& root) {
    auto& road = root.Add<KQPfRoadMap>();
    road._prefabRoad = {"Piece", BuildPiece};
    road._rootRoad = root.AddChild("Pieces");
    road.RoadPieceLength = kPieceLength;
}

const ContentModule kRoad([](Resources& resources) {
    resources.AddTemplate("LevelMode/Road", BuildRoad);
    AddExhibit(resources, "LevelMode/Road", {.build = BuildRoad, .prepare = [](Node& root) {
                                                 root.Get<KQPfRoadMap>()->BuildRoad();
                                             }});
});

}  // namespace
