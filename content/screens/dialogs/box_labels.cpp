/*
 * Builds three pooled labels for the store view: the box aimed at, the box held and the tip box.
 * Each root becomes a canvas with one glass panel in its safe area, and the component on the root
 * keeps the parts that change.
 */
#include "game/dialogs/kitchen/box_labels.h"

#include "content/screens/hud/widgets.h"
#include "game/catalog/pool_id_list.h"

namespace {

using namespace kit;

// Measured from the middle of the screen. The panels are 120 and 88 high, so their tops stay 70
// and 86 below the aim.
constexpr Vec2 kUnderAim{0, -130};

Image& AddGround(Node& root, const Placement& placement) {
    AddCanvas(root, order::kWorldLabels);
    return hud::AddGlass(AddSafeArea(root), placement);
}

void BuildAimedBoxLabel(Node& root) {
    auto& label = root.Add<KQPfUIContainerBoxContents>();
    Image& ground = AddGround(root, at::Center({440, 120}, kUnderAim));
    label._imgItem = AddIcon(ground, at::Left({104, 104}, {14, 0}));
    // Insets run left, bottom, right, top: the name takes the upper 60 units or so, the count the
    // 44 below.
    label._textItemName = AddLabel(ground, at::Fill({132, 52, 18, 8}), style::kHud.Left());
    label._textItemCount = AddLabel(ground, at::Fill({132, 10, 18, 66}),
                                    style::kHud.Sized(32).Tinted(color::kGold).Left());
}

void BuildHeldBoxLabel(Node& root) {
    auto& label = root.Add<KQPfUIContainerBoxItemCount>();
    Image& ground = AddGround(root, at::Bottom({520, 88}, {0, 140}));
    label._imgIcon = AddIcon(ground, at::Left({80, 80}, {14, 0}));
    label._textContents = AddLabel(ground, at::Fill({100, 0, 24, 0}), style::kHud.Sized(38));
}

void BuildTipLabel(Node& root) {
    Image& ground = AddGround(root, at::Center({280, 88}, kUnderAim));
    AddIcon(ground, at::Left({64, 64}, {18, 0}), "💰");
    root.Add<KQPfUITipBoxContents>()._textTipAmount =
        AddLabel(ground, at::Fill({88, 0, 20, 0}), style::kHud.Sized(48).Tinted(color::kGold));
}

const ContentModule kBoxLabels([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIContainerBoxContents, BuildAimedBoxLabel);
    AddPooled(resources, PoolId::KQPfUIContainerBoxItemCount, BuildHeldBoxLabel);
    AddPooled(resources, PoolId::KQPfUITipBoxContents, BuildTipLabel);
});

}  // namespace
