/*
 * Builds the dialog for a new store level: a crest with the level's number, then either a row of
 * unlocked things or a line saying that there are none. BuildLevelUp makes the frame and hands
 * each part to the dialog's component, AddCrest returns the label for the number, and BuildTile is
 * the template that the list repeats.
 */
#include "game/dialogs/store_level_upgraded.h"

#include "content/screens/dialogs/dialog_parts.h"
#include "game/catalog/pool_id_list.h"

namespace {

using namespace kit;
using namespace dialog_parts;

constexpr Vec2 kPanelSize{1220, 700};
constexpr float kTileWidth = 256;

void BuildTile(Node& row) {
    auto& item = row.Add<KQPfUILevelUpUnlockItem>();
    Image& card = AddCard(row);
    item._textTitle = AddLabel(card, at::TopStrip(48, 6, 12), style::kNote);
    // Centred on the icon that follows: 26 + 105 = 131 against 60 + 70 = 130. Move both together.
    AddRays(card, at::Top({210, 210}, {0, 26}), color::kGold.WithAlpha(0.55f));
    item._imageIcon = AddIcon(card, at::Top({140, 140}, {0, 60}));
    Image& label = AddBox(card, at::BottomStrip(100, 10, 10), tone::kPurple.lip, 20);
    item._textName = AddLabel(label, at::Fill(8, 2), kChalk.Sized(54).Wrapped());
}

/// A great star with the level on it, over a ribbon.
Label& AddCrest(Node& panel) {
    // The negative offset lifts the star out of the panel: 290 of its 330 units stand above the
    // edge.
    Image& star =
        AddOutlinedIcon(panel, at::Top({330, 330}, {0, -290}), Symbol::Star, tone::kYellow.rim);
    star.SetColor(Color::Hex(0xffe14d));
    star.bottomTint = {1, 0.78f, 0.4f};
    // Mirrors one small star to both sides. For -1 it sits at x = -240, turned by 18 degrees; for
    // 1 at x = 240, turned by -18.
    for (const float side : {-1.0f, 1.0f}) {
        Image& small = AddOutlinedIcon(panel, at::Top({130, 130}, {side * 240, -140}), Symbol::Star,
                                       tone::kYellow.rim);
        small.SetColor(color::kGold);
        small.GetNode().SetLocalEulerAngles({0, 0, side * -18});
    }
    const Image& ribbon = AddSlab(panel, at::Top({760, 136}, {0, -24}), tone::kPurple, 40);
    AddLabel(ribbon, at::Fill(30, 0), style::kHeadline.On(tone::kPurple), Term("LevelUpTitle"));
    return AddLabel(star, at::Center({170, 150}, {0, -10}),
                    style::kHeadline.Sized(130).On(tone::kYellow));
}

void BuildLevelUp(Node& root) {
    auto& dialog = root.Add<KQPfUIStoreLevelUpgraded>();
    AddCanvas(root, order::kDialog);
    dialog._pivot = AddGroup(root, "Pivot");
    // The dialog starts hidden. Just the pivot is switched off, so the root with the component
    // stays active.
    dialog._pivot->SetActive(false);
    // Outside the "Scale" node, so the blocker keeps its full size while the dialog is scaled.
    AddBlocker(dialog._pivot);
    dialog._rootScale = AddGroup(dialog._pivot, "Scale", at::Center(kPanelSize, {0, -110}));
    // The rays' centre is at -870 + 750 = -120, close to the great star's at -290 + 165 = -125.
    AddRays(dialog._rootScale, at::Top({1500, 1500}, {0, -870}), color::kGold.WithAlpha(0.5f));
    Node& panel = AddPanel(dialog._rootScale, at::Fill()).GetNode();
    dialog._textCafeLevel = AddCrest(panel);

    // Fits between ribbon and button: the ribbon ends at 136 - 24 = 112 from the top, the button
    // at 22 + 112 = 134 from the bottom.
    Node& presents = AddGroup(panel, "Presents", at::Fill({40, 144, 40, 124}));
    dialog._rootUnlockService = presents;
    AddLabel(presents, at::TopStrip(60), style::kText.Sized(42), Term("LevelUpPresents"));
    dialog._listView = AddList(presents, at::Bottom({1140, 364}), Axis::Horizontal);
    // The list runs sideways, so the row size is a width here. At 1140 / 256, four tiles fit whole
    // and more have to be scrolled to.
    AddRowTemplate(*dialog._listView, dialog._scrollViewPrefabItemName, kTileWidth, BuildTile);
    dialog._rootNoUnlockService =
        AddLabel(panel, at::Fill(140), style::kParagraph.Sized(64), Term("LevelUpNoPresents"))
            .GetNode();

    dialog._btnOK = AddButton(panel, at::Bottom({420, 112}, {0, 22}),
                              {.title = Term("LevelUpAccept"), .fontSize = 54});
}

const ContentModule kLevelUp([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIStoreLevelUpgraded, BuildLevelUp);
});

}  // namespace
