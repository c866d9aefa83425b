// The level mode's road, and the scenery beside it.
#include "game/level_mode/road.h"

#include "content/models/palette.h"
#include "content/models/town/street_furniture.h"
#include "engine/mesh/shapes.h"
#include "engine/render/add_model.h"
#include "engine/render/exhibit.h"
#include "game/level_mode/level_pieces.h"

namespace {

constexpr float kPieceLength = 8;
/// The middle of a verge, beside the kerb.
constexpr float kVergeX = 3.8f;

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

/// A verge as long as a piece of road, to lie beside it: grass, a tree, a bench and a lamp.
Model BuildVerge() {
    using namespace palette;
    return (shapes::Block({3, 0.12f, kPieceLength}, kGrass, 0.03f).At(0, 0, kPieceLength / 2) +
            models::RoundTree(kLeaf, 3).At(0.4f, 0.12f, 2.5f) +
            models::Bush(0.45f, kDarkLeaf, 5).At(0.6f, 0.12f, 6.2f) +
            models::Bench(kWood, kBottleGreen).TurnedY(-90).At(-0.7f, 0.12f, 4.4f) +
            models::LampPost(kBottleGreen).At(-1.2f, 0.12f, 7.2f))
        .Shaded();
}

void BuildEnvironment(Node& root) {
    AddModel(root, "Model", Shared<BuildVerge>());
    root.Add<KQPfEnvironmentBase>()._environmentType = KQEnvironmentType::Environment1;
}

/// The road with a verge on each side of each piece.
void ShowLandscape(Node& root) {
    auto& road = *root.Get<KQPfRoadMap>();
    road.BuildRoad();
    for (int i = 0; i < road.RoadPieceCount; ++i)
        for (const float side : {-1.0f, 1.0f})
            Instantiate("LevelMode/Environment", &root)
                ->SetLocalPose({{side * kVergeX, 0, road.RoadPieceLength * float(i + (side < 0))},
                                Euler(0, side < 0 ? 180 : 0, 0)});
}

const ContentModule kRoad([](Resources& resources) {
    resources.AddTemplate("LevelMode/Road", BuildRoad);
    resources.AddTemplate("LevelMode/Environment", BuildEnvironment);
    AddExhibit(resources, "LevelMode/Road",
               {.build =
                    [](Node& root) {
                        BuildRoad(root);
                        root.Get<KQPfRoadMap>()->RoadPieceCount = 3;
                        root.Add<KQPfEnvironmentMap>();
                    },
                .prepare = ShowLandscape,
                .yaw = 20,
                .pitch = 30});
});

}  // namespace
