#include "content/models/kitchen/furniture.h"
#include "content/models/kitchen/stations.h"
#include "engine/render/icon.h"
#include "engine/scene/resources.h"

namespace {

using namespace models;
using enum KQType;
using Pieces = std::vector<IconPiece>;

constexpr IconSettings kFurnitureView{.yaw = 200, .pitch = 20};

struct KitchenItems {
    KQFoodTruckKind kind;
    std::array<KQType, 2> mainStations;
    std::array<KQType, 2> sideStations;
    KQType mainRack;
    KQType sideRack;
};

constexpr KitchenItems kItems[] = {
    {KQFoodTruckKind::FoodTruck_HotDog,
     {HotDogMachine_HotDogMachine_1, HotDogMachine_HotDogMachine_2},
     {HotDogFryerMachine_Fryer_1, HotDogFryerMachine_Fryer_2},
     StorageRackMain_HotDog,
     StorageRackSide_HotDog},
    {KQFoodTruckKind::FoodTruck_Taco,
     {TacoMachine_TacoMachine_1, TacoMachine_TacoMachine_2},
     {TacoSideMachine_SideStation_1, TacoSideMachine_SideStation_2},
     StorageRackMain_Taco,
     StorageRackSide_Taco},
    {KQFoodTruckKind::FoodTruck_Burger,
     {BurgerMachine_BurgerMachine_1, BurgerMachine_BurgerMachine_2},
     {BurgerSideMachine_SideStation_1, BurgerSideMachine_SideStation_2},
     StorageRackMain_Burger,
     StorageRackSide_Burger},
};

void Add(Pieces& pieces, const MeshPtr& mesh, const Pose& pose = {}) {
    if (mesh)
        pieces.push_back({mesh, pose.Matrix()});
}

/// Its body and its coarse faces, which `FurnitureModel` keeps apart.
void AddFurniture(Pieces& pieces, const Model& model) {
    Add(pieces, model.GetMesh());
    Add(pieces, model.GetMesh("Coarse"));
}

/// Furniture is much alike at the size of an icon, so its dish stands large before it.
void AddDish(Pieces& pieces, KQMenuType menu, float x) {
    const Model& dish = FinishedMenu(menu);
    const float scale = 1.25f / Length(dish.GetBounds().Size());
    Add(pieces, dish.GetMesh(), {{x, 0.12f, -0.9f}, Euler(-18, 0, 0), Vec3{scale}});
}

Pieces StationPieces(const Station& station, KQMenuType dish) {
    Pieces pieces;
    AddFurniture(pieces, station.model);
    for (const PrepTray& tray : station.trays) {
        const FoodForm form =
            tray.status == KQCookingStatus::Cooked ? FoodForm::Cooked : FoodForm::Prepared;
        const MeshPtr unit = ToMesh(IngredientShape(tray.ingredient, form));
        for (const Model::Piece& piece : tray.model.Pieces()) {
            if (!piece.hidden)
                Add(pieces, piece.parent == "Slots" ? unit : piece.mesh,
                    tray.pose * tray.model.PoseOf(piece.name));
        }
    }
    AddDish(pieces, dish, 0.45f);
    return pieces;
}

Pieces RackPieces(KQMenuKind kind) {
    const RackModel& rack = Rack(kind);
    const std::vector<KQMenuType>& menus = GetAllMenuTypesFor(kind);
    Pieces pieces;
    AddFurniture(pieces, rack.model);
    for (const ShelfPlan& shelf : rack.shelves) {
        for (int i = 0; i < shelf.columns; ++i) {
            Add(pieces, FinishedMenu(menus[size_t(i) % menus.size()]).GetMesh(),
                rack.model.PoseOf(shelf.point) * Pose{shelf.PlaceOf(i)});
        }
    }
    AddDish(pieces, menus.front(), 0.5f);
    return pieces;
}

Pieces StoragePieces() {
    const IngredientStorageModel& storage = IngredientStorage(KQFoodTruckKind::FoodTruck_Burger);
    Pieces pieces;
    AddFurniture(pieces, storage.model);
    for (const StorageBin& bin : storage.bins) {
        Add(pieces, bin.model.GetMesh(), bin.pose);
        for (const Pose& slot : bin.slots)
            Add(pieces, StockUnit(bin.ingredient).GetMesh(), bin.pose * slot);
    }
    return pieces;
}

IconSettings ViewOf(KQMenuType menu) {
    if (IsMenuTypeHotDog(menu))
        return {.yaw = 220, .pitch = 44};
    if (IsMenuTypeTaco(menu))
        return {.yaw = 204, .pitch = 38};
    return {.yaw = 198, .pitch = IsMenuTypeBurger(menu) ? 17.0f : 30.0f};
}

/// What lies flat fills more of a square when it is seen from above, at a slant.
IconSettings ViewOf(KQType ingredient) {
    const Vec3 size = Ingredient(ingredient).bounds.Size();
    if (Ingredient(ingredient).isSliced || size.y > 0.38f * size.x)
        return {.yaw = 197, .pitch = 26};
    return {.yaw = 220, .pitch = size.x > 1.2f * size.z ? 48.0f : 38.0f};
}

Shape InABowl(const Shape& crumbs) {
    const Shape bowl =
        shapes::Lathe({{0.045f, 0}, {0.085f, 0.025f}, {0.1f, 0.06f}, {0.094f, 0.06f}, {0, 0.04f}},
                      palette::kWhite, 16);
    return bowl + crumbs.Scaled(0.9f).At(0, 0.042f, 0).Ring(5) +
           crumbs.Scaled(0.7f).TurnedY(20).At(0, 0.066f, 0).Ring(3);
}

/// An ingredient must be recognised in its bin and in its tray alike, so it may show two forms.
Shape Portrait(KQType type, FoodForm form) {
    const Shape& unit = IngredientShape(type, form);
    if (type == Ingredient_Taco_GroundBeef)
        return InABowl(unit);
    if (type == Ingredient_HotDog_Bun)
        return IngredientShape(type, FoodForm::Served);
    if (!Ingredient(type).isSliced)
        return unit;
    const Shape sliced = IngredientShape(type, FoodForm::Served).Scaled(0.8f);
    return unit +
           sliced.At(0, 0, 0.55f * (unit.GetBounds().min.z - sliced.GetBounds().max.z) - 0.02f);
}

void AddMenuIcon(Resources& resources, KQMenuType menu) {
    resources.Add<SpritePtr>(fmt::format("Icons/Menus/{}", EnumName(menu)), [menu] {
        return MakeIcon([menu] { return FinishedMenu(menu).GetMesh(); }, ViewOf(menu));
    });
}

constexpr float kBadgeShare = 0.5f;  ///< Of the picture's side, the badge's width.
constexpr float kBadgeThickness = 0.004f;
constexpr float kBadgeRim = 0.07f;   ///< Of the badge's radius.
constexpr float kMarkShare = 0.86f;  ///< Of the badge's width, what it shows.
/// The badge is in the colour of the dish's box on the shelves, so pale that what it shows stands
/// out on it.
constexpr float kBadgePaleness = 0.72f;

/// How the camera of that view is turned.
Quat CameraOf(const IconSettings& view) { return Euler(view.pitch, view.yaw + 180, 0); }

/// The box that the mesh fills in the view of that camera.
Bounds BoundsSeenBy(const Mesh& mesh, Quat camera) {
    const Quat toCamera = glm::conjugate(camera);
    Bounds bounds;
    for (const Vertex& vertex : mesh.vertices)
        bounds.Encapsulate(toCamera * vertex.position);
    return bounds;
}

/// A round sticker that faces the camera, with what it shows in the same view as its own icon.
void AddBadge(Pieces& pieces, KQType mark, Color paint, Vec3 middle, float width, Quat camera) {
    // As it lies on the dish; but what spreads or is sliced is told better by its whole form.
    const IngredientModel& unit = Ingredient(mark);
    const FoodForm form =
        unit.spreading == Spreading::None && !unit.isSliced ? FoodForm::Served : FoodForm::Whole;
    const Shape portrait = Portrait(mark, form);
    const MeshPtr mesh = ToMesh(portrait);
    const Quat markCamera = CameraOf(ViewOf(mark));
    const Bounds seen = BoundsSeenBy(*mesh, markCamera);
    const float radius = width / 2;
    const Quat facing = camera * Euler(90, 0, 0);
    Add(pieces, ToMesh(shapes::Cylinder(radius, kBadgeThickness, paint, 24)), {middle, facing});
    Add(pieces,
        ToMesh(shapes::Cylinder(radius * (1 + kBadgeRim), kBadgeThickness, palette::kBrown, 24)),
        {middle + camera * Vec3{0, 0, kBadgeThickness}, facing});
    const float scale = kMarkShare * 2 * radius / std::max(seen.Size().x, seen.Size().y);
    const Quat turn = camera * glm::conjugate(markCamera);
    Add(pieces, mesh,
        {middle + camera * Vec3{0, 0, -radius} - turn * (seen.Center() * scale), turn,
         Vec3{scale}});
}

/// Dishes of one truck are much alike at the size of a chip or a speech bubble, so what sets each
/// apart shows large on a badge in the picture's lower corner.
Pieces SmallMenuPieces(KQMenuType menu, const IconSettings& view) {
    const Model& dish = FinishedMenu(menu);
    Pieces pieces;
    Add(pieces, dish.GetMesh());
    const KQType mark = MarkOf(menu);
    if (mark == KQType::None)
        return pieces;
    const Quat camera = CameraOf(view);
    const Bounds seen = BoundsSeenBy(*dish.GetMesh(), camera);
    const float side = std::max(seen.Size().x, seen.Size().y);
    const float radius = kBadgeShare * side / 2;
    const Vec3 corner{seen.Center().x + side / 2 - radius, seen.Center().y - side / 2 + radius,
                      seen.min.z - radius};
    AddBadge(pieces, mark, Lerp(BandOf(menu), palette::kWhite, kBadgePaleness), camera * corner,
             2 * radius, camera);
    return pieces;
}

void AddSmallMenuIcon(Resources& resources, KQMenuType menu) {
    resources.Add<SpritePtr>(fmt::format("Icons/MenusSmall/{}", EnumName(menu)), [menu] {
        return MakeIcon([menu] { return SmallMenuPieces(menu, ViewOf(menu)); }, ViewOf(menu));
    });
}

void AddIngredientIcon(Resources& resources, KQType type, FoodForm form) {
    const std::string_view suffix = form == FoodForm::Cooked ? "_Cooked" : "";
    resources.Add<SpritePtr>(fmt::format("Icons/Items/{}{}", EnumName(type), suffix), [type, form] {
        return MakeIcon([type, form] { return ToMesh(Portrait(type, form)); }, ViewOf(type));
    });
}

void AddFurnitureIcon(Resources& resources, KQType type, std::function<Pieces()> pieces) {
    resources.Add<SpritePtr>(fmt::format("Icons/Items/{}", EnumName(type)),
                             [pieces] { return MakeIcon(pieces, kFurnitureView); });
}

void AddFoodIcons(Resources& resources) {
    for (const KQMenuType menu : KQInteractableType::GetAllMenuTypes()) {
        if (!IsMenuTypeDrink(menu)) {
            AddMenuIcon(resources, menu);
            AddSmallMenuIcon(resources, menu);
        }
    }
    for (const KQType type : AllIngredients()) {
        AddIngredientIcon(resources, type, FoodForm::Whole);
        if (Ingredient(type).isCooked)
            AddIngredientIcon(resources, type, FoodForm::Cooked);
    }
}

void AddFurnitureIcons(Resources& resources, const KitchenItems& items) {
    const KitchenLook& look = KitchenLookOf(items.kind);
    for (size_t i = 0; i < items.mainStations.size(); ++i) {
        AddFurnitureIcon(resources, items.mainStations[i], [look, i] {
            return StationPieces(MainStation(look.kind), GetAllMenuTypesFor(look.mains)[i]);
        });
        AddFurnitureIcon(resources, items.sideStations[i], [look, i] {
            return StationPieces(SideStation(look.kind), GetAllMenuTypesFor(look.sides)[i]);
        });
    }
    AddFurnitureIcon(resources, items.mainRack, [look] { return RackPieces(look.mains); });
    AddFurnitureIcon(resources, items.sideRack, [look] { return RackPieces(look.sides); });
}

const ContentModule kKitchenIcons([](Resources& resources) {
    AddFoodIcons(resources);
    for (const KitchenItems& items : kItems)
        AddFurnitureIcons(resources, items);
    AddFurnitureIcon(resources, IngredientsStorage, StoragePieces);
});

}  // namespace
