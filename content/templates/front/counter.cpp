#include "content/models/front/counter.h"

#include "content/models/front/money.h"
#include "content/models/store/menu_board.h"
#include "content/screens/kit/kit.h"
#include "content/templates/front/facilities.h"
#include "content/templates/front/serving.h"
#include "content/templates/front/till.h"
#include "content/templates/kitchen/interactables.h"
#include "content/templates/pooled.h"
#include "content/templates/store/places.h"
#include "engine/core/faults.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/add_model.h"
#include "engine/render/sprite_renderer.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/objects/cash_item.h"
#include "game/core/util/component_finder.h"
#include "game/effects/outline.h"
#include "game/kitchen/front/kiosk.h"
#include "game/kitchen/front/menu_tag.h"
#include "game/kitchen/front/tip_box.h"
#include "game/store/points/wait_line.h"

namespace {

using truck_plan::Footprint;
using truck_plan::kWorktop;

constexpr Lens kWindowLens{.fieldOfView = 54, .keepsWidthOf = 16.f / 9};
/// Metres of height of the aim's slab on the ledge, half of it above the ledge's top.
constexpr float kLedgeSlab = 0.06f;
/// Metres of the window, up from its sill, in which the aim finds the facility: up to a
/// level look from the aisle.
constexpr float kPaneHeight = 0.75f;

/// Makes a cupboard under a window into a facility. The aim also finds it in a pane that fills
/// the window, so that looking out is enough, and from the square only a look through the window
/// names it. Taps pass through the pane to what a customer holds in.
template <class T>
T& AddWindowFacility(Node& node, KQType type, const Footprint& footprint) {
    using truck_plan::kFloor, truck_plan::kSill, truck_plan::kWindowTop, truck_plan::kWall;
    auto& facility = AddInteractable<T>(
        node, {.type = type, .box = BoxOf(footprint, kWorktop), .solid = true, .outlined = true});
    AddStaffPoints(facility, footprint);
    node.Get<KQOutlineMesh>()->_rootRenderers = {node.Find("Model")};
    // On the worktop, on the side of the one who works there: higher, it hangs in the window
    // and reads as a point out on the square.
    facility._pointIndicator = node.AddChild("Indicator", {{0, kWorktop + 0.12f, -0.12f}});

    // In the wall's thickness, behind the facility's back; only its lower part, where a customer
    // stands at the counter, so that a look up through the window at the sky names nothing.
    const float sill = kSill - kFloor, top = std::min(sill + kPaneHeight, kWindowTop - kFloor);
    Node& pane = node.AddChild("Window", {{0, (sill + top) / 2, footprint.size.z / 2 + kWall / 2}});
    pane.SetLayer(Physics::kIgnoreRaycastLayer);
    pane.Add<BoxCollider>(Vec3{footprint.size.x, top - sill, kWall}).SetTrigger(true);
    pane.Add<UtilComponentFinder>().Delegator = node;

    // The truck's ledge carries the worktop on out through the window. Aimed at from across the
    // aisle, the back of the worktop is the ledge, and must be the facility too.
    const float back = footprint.size.z / 2;
    const float ledgeEdge = truck_plan::kLedgeEdge - truck_plan::kInnerHalfWidth + back;
    Node& ledge = node.AddChild("Ledge", {{0, kWorktop, (back + ledgeEdge) / 2}});
    ledge.Add<BoxCollider>(Vec3{footprint.size.x, kLedgeSlab, ledgeEdge - back}).SetTrigger(true);
    ledge.Add<UtilComponentFinder>().Delegator = node;
    return facility;
}

/// The till's screen stands above the worktop, where the counter's box ends; a stranger aims at it
/// first, so it is the counter too.
void AddTillAim(Node& counter, const Pose& screen) {
    constexpr float kFrame = 0.05f;  ///< Around the glass, as the model draws it.
    constexpr float kDepth = 0.12f;  ///< The glass, the frame and the back.
    Node& aim = counter.AddChild("TillAim", screen);
    aim.Add<BoxCollider>(Vec3{models::kTillScreenSize + kFrame, kDepth}).SetTrigger(true);
    aim.Add<UtilComponentFinder>().Delegator = counter;
}

KQCustomerWaitLine& AddWaitLine(Node& node, std::span<const truck_plan::Spot> spots) {
    auto& line = node.Add<KQCustomerWaitLine>();
    line._waitPoints = AddPoints(node, "WaitLine", spots);
    return line;
}

KQPfTipBox& AddTipJar(Node& parent, const Pose& pose) {
    Node& node = parent.AddChild("TipJar", pose);
    MeshRenderer& model = AddModel(node, "Model", models::TipJar());
    auto& jar =
        AddInteractable<KQPfTipBox>(node, {.type = KQType::TipBox,
                                           .box = {{-0.15f, 0, -0.15f}, {0.15f, 0.32f, 0.15f}},
                                           .outlined = true});
    jar._rootScale = model.GetNode();
    jar._rendererMoney = PieceOf(model, "Money").Get<Renderer>();
    jar._moneyMoveArrive = PieceOf(model, "Mouth");
    jar._patternMonveMove = Curve::Arc(0.25f);
    jar._pointIndicator = node.AddChild("Indicator", {{0, 0.35f, 0}});
    return jar;
}

void BuildCashItem(Node& root) {
    auto& item = root.Add<KQPfCashItem>();
    item._pivot = root.AddChild("Face", {.rotation = Euler(90, 0, 0)});
    item._spriteRenderer = item._pivot->Add<SpriteRenderer>();
    item._spriteRenderer->size = models::kBillSize;
}

void BuildFlyingTip(Node& root) {
    root.Add<KQPfEffectMoneyForTipBox>();
    AddModel(root, "Model", models::FoldedBill());
}

void BuildKiosk(Node& root) {
    AddModel(root, "Model", models::Kiosk());
    AddInteractable<KQPfKioskBase>(root, {.type = KQType(ToInt(KQType::Kiosk_Begin) + 1),
                                          .box = models::Kiosk().GetBounds(),
                                          .solid = true});
    constexpr truck_plan::Spot kQueue[] = {{{0, 0, -0.7f}}, {{0, 0, -1.5f}}, {{0, 0, -2.3f}}};
    AddWaitLine(root, kQueue);
}

}  // namespace

KQPfCounterFront& AddCounter(Node& parent, KQFoodTruckKind kind, const Pose& pose) {
    Node& node = parent.AddChild("Counter", pose);
    Node& model = AddModel(node, "Model", models::Counter(kind)).GetNode();
    auto& counter =
        AddWindowFacility<KQPfCounterFront>(node, KQType::Counter_FrontDesk1, truck_plan::kCounter);
    AddFacilityCamera(counter, truck_plan::kTillEye, {0, 1.22f, 0.3f}, kWindowLens);
    AddWaitLine(node, truck_plan::CounterQueue());
    counter._customerGoOutPoints = AddPoints(node, "Exits", truck_plan::CounterExits());
    counter._posDevice = AddTill(model);
    AddTillAim(node, models::Counter(kind).PoseOf("Screen"));
    counter._posTray = PieceOf(model, "Tray");
    counter._pointCashChangeFrom = PieceOf(model, "Drawer");
    counter._pointCashChangeTo = PieceOf(model, "Change");
    // The same both ways, since it is taken along the world's axes however the truck stands.
    counter._cashChangeHalfRange = {0.075f, 0.075f};
    counter._tipBox = AddTipJar(node, models::Counter(kind).PoseOf("TipJar"));
    return counter;
}

KQPfMenuServeTable& AddServeTable(Node& parent, KQFoodTruckKind kind, const Pose& pose) {
    Node& node = parent.AddChild("ServeTable", pose);
    MeshRenderer& model = AddModel(node, "Model", models::ServeTable(kind));
    auto& table = AddWindowFacility<KQPfMenuServeTable>(node, KQType::MenuServeTable_Front,
                                                        truck_plan::kServeTable);
    // Turned to the right, so that the trays lie beside the order board.
    AddFacilityCamera(table, {0.15f, 1.66f, -1.25f}, {0.42f, 1.2f, 0.3f}, kWindowLens);
    AddWaitLine(node, truck_plan::ServeTableWaitSpots());
    for (Node* place : PieceOf(model, "Trays").Children())
        table._trays.emplace_back(AddServeTray(*place));
    return table;
}

KQPfMenuTag& AddMenuTag(Node& parent, KQMenuType menu, const Pose& pose) {
    using namespace kit;
    Node& node = parent.AddChild("MenuTag", pose);
    MeshRenderer& model = AddModel(node, "Model", models::MenuTag());
    auto& tag = AddInteractable<KQPfMenuTag>(
        node,
        {.type = KQType::MenuTag_MenuTag, .box = models::MenuTag().GetBounds(), .outlined = true});
    tag._menuType = menu;

    Node& face = AddWorldCanvas(PieceOf(model, "Face"), {320, 400}, models::kMenuTagSize.x);
    auto& screen = face.Add<KQPfMenuTagScreen>();
    screen._imgMenuIcon = AddIcon(face, at::Top({220, 200}, {0, 14}));
    screen._colIconLocked = color::kSoftInk;
    screen._textMenuName = AddLabel(face, at::Top({300, 70}, {0, 214}), style::kText);
    screen._textPrice = AddLabel(face, at::Top({300, 100}, {0, 284}), style::kFigure);
    screen._rootUnlocked = screen._textPrice->GetNode();
    screen._rootLocked =
        AddIcon(face, at::Top({90, 90}, {0, 290}), Symbol::Lock, color::kInk).GetNode();
    tag._menuScreen = {screen};
    return tag;
}

std::vector<Ref<KQPfMenuTag>> AddMenuBoard(Node& parent, KQFoodTruckKind kind,
                                           std::span<const KQMenuType> menus, const Pose& face) {
    using namespace kit;
    namespace board_plan = models::menu_board;
    constexpr float kUnitsPerMetre = 1250;
    if (menus.size() > size_t(board_plan::kMostRows)) {
        ReportFault("the menu board of the {} truck shows {} menus at most, but it sells {}",
                    EnumName(kind), board_plan::kMostRows, menus.size());
        menus = menus.first(board_plan::kMostRows);
    }
    Node& board = parent.AddChild("MenuBoard", face);
    const int count = int(menus.size());
    const float pitch = board_plan::Pitch(count);
    const float top = board_plan::kFace.y / 2 - board_plan::kTitle;
    const Model& strip = board_plan::Row(count);

    // One canvas carries every sign of the board, so that they all take one draw.
    const Vec2 rows{board_plan::kFace.x, pitch * float(count)};
    Node& canvas = AddWorldCanvas(board, rows * kUnitsPerMetre, rows.x,
                                  {{0, top - rows.y / 2, -board_plan::kRowSize.z - 0.002f}});
    const float rowHeight = pitch * kUnitsPerMetre;
    // As large as a row allows, so that the prices can be read from the queue.
    const TextStyle name = style::kText.Sized(84).Tinted(color::kWhite).Left();
    const TextStyle price = style::kFigure.Sized(90).Tinted(color::kGold).Right();

    std::vector<Ref<KQPfMenuTag>> tags;
    for (int i = 0; i < count; ++i) {
        Node& node = board.AddChild("MenuTag", {{0, board_plan::RowMiddle(i, count), 0}});
        AddModel(node, "Model", strip);
        auto& tag = AddInteractable<KQPfMenuTag>(
            node, {.type = KQType::MenuTag_MenuTag, .box = strip.GetBounds(), .outlined = true});
        tag._menuType = menus[i];

        Node& row = AddGroup(canvas, "Row", at::TopStrip(rowHeight, rowHeight * float(i)));
        auto& screen = row.Add<KQPfMenuTagScreen>();
        const float iconSide = rowHeight - 20;
        screen._imgMenuIcon = AddIcon(row, at::Left(Vec2{iconSide}, {40, 0}));
        // Still there to see, but plainly not on sale.
        screen._colIconLocked = Color::White().WithAlpha(0.35f);
        screen._textMenuName = AddLabel(row, at::Left({580, rowHeight}, {70 + iconSide, 0}), name);
        screen._textPrice = AddLabel(row, at::Right({260, rowHeight}, {40, 0}), price);
        screen._rootUnlocked = screen._textPrice->GetNode();
        screen._rootLocked =
            AddIcon(row, at::Right(Vec2{rowHeight - 60}, {60, 0}), Symbol::Lock).GetNode();
        tag._menuScreen = {screen};
        tags.emplace_back(tag);
    }
    return tags;
}

namespace {

const ContentModule kCounterTemplates([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfCashItem, BuildCashItem);
    AddPooled(resources, PoolId::KQPfEffectMoneyForTipBox, BuildFlyingTip);
    AddPooled(resources, PoolId::KQPfKiosk, BuildKiosk);
});

}  // namespace
