// Widgets that no screen of the game shows.
#include "content/screens/kit/kit.h"
#include "content/templates/pooled.h"
#include "content/templates/shown.h"
#include "game/archive/archive_manager.h"
#include "game/catalog/pool_id_list.h"
#include "game/devtools/hand_simulator.h"
#include "game/effects/emoji.h"
#include "game/effects/sprite_beam.h"
#include "game/order_app/delivery_order_app.h"
#include "game/services/internet_checker.h"
#include "game/ui/kit/bars/dot_level.h"
#include "game/ui/kit/bars/hud_progress.h"
#include "game/ui/kit/buttons/ad_load_checker.h"

using namespace kit;

namespace {

void BuildInternetChecker(Node& root) {
    // The dialog cannot be closed, so the button to try again is the only control this builder
    // offers.
    const DialogFrame frame = AddDialogFrame(root, {.title = Term("TextOfflineTitle"),
                                                    .tone = tone::kRed,
                                                    .closable = false,
                                                    .sortOrder = order::kFade});
    AddIcon(frame.body, at::Top({170, 170}), "📡");
    AddLabel(frame.body, at::TopStrip(90, 190), style::kParagraph, Term("TextOfflineMessage"));
    // The checker sits on the root and switches the pivot below it. Were it on the pivot, hiding
    // the dialog would also put the checker to sleep.
    auto& checker = root.Add<KQPfUIInternetChecker>();
    checker._pivot = frame.pivot;
    checker._btnTryAgain =
        AddButton(AddFooter(frame.body), at::Size(kButtonSize), {.title = Term("TextLevelRetry")});
}

void BuildHandSimulator(Node& root) {
    AddCanvas(root, order::kVideo);
    auto& hand = root.Add<KQPfUIHandSimulator>();
    hand._pivot = AddGroup(root, "Pivot");
    // The point that moves, of no size and measured from the bottom left corner.
    hand._moveObject = RectOf(AddGroup(hand._pivot, "Fingertip", at::BottomLeft({0, 0})));
    // The picture is shifted so that the finger's tip, not its middle, lies on the moving point:
    // centred 84 below and 180 high, its top edge comes out 6 above the point.
    AddIcon(hand._moveObject, at::Center({180, 180}, {16, -84}), "👆");
}

void BuildVideoButton(Node& root) {
    AddCanvas(root, order::kHud);
    auto& button = AddVideoButton(root, at::Center(kButtonSize), Term("TextFree"));
    // Covers the whole button, label included, for as long as it is shown.
    Image& mark = AddPlate(button, at::Fill());
    AddIcon(mark, at::Center({72, 72}), "⏳");
    // The checker goes on the button's node and not on the mark that it shows and hides, so it
    // goes on working while the mark is hidden.
    button.GetNode().Add<KQPfUIADLoadChecker>()._pivot = mark.GetNode();
}

void BuildWorldGauge(Node& root) {
    AddCanvas(root, order::kWorldLabels);
    auto& gauge = root.Add<KQPfUIHUDProgress>();
    Image& plate = AddPlate(root, at::Center({260, 48}), Box::kRound);
    // The canvas group on the plate lets the whole gauge, with fill and text, fade as one.
    gauge._pivot = plate.GetNode().Add<CanvasGroup>();
    // An inset of 7 on each side leaves 246 by 34 of the plate for the fill. The label is added
    // after it, so the text lies over the colour.
    gauge._imageFill = AddBox(plate, at::Fill(7), tone::kGreen.face, Box::kRound);
    gauge._textCustom = AddLabel(plate, at::Fill(), style::kHudNote);
}

void BuildEmoji(Node& root) {
    using enum KQPfUIEffectEmoji::KQEmojiType;
    AddCanvas(root, order::kWorldLabels);
    auto& emoji = root.Add<KQPfUIEffectEmoji>();
    emoji._pivot = AddGroup(root, "Pivot");
    Node& face = AddGroup(emoji._pivot, "Face", at::Center({140, 140}));
    // Icons and bubble are all children of the face, so moving this one rect moves everything.
    emoji._moveObject = RectOf(face);
    // Both faces fill the same square, so only one should be on at a time; the type is the key
    // that selects it.
    emoji._allEmojis = {{Smile, AddIcon(face, at::Fill(), "😊").GetNode()},
                        {Angry, AddIcon(face, at::Fill(), "😠").GetNode()}};
    // The bubble is centred 130 above the face. It starts at 88 and the face ends at 70, which
    // leaves a gap of 18.
    emoji._textChatBubble = AddCard(face, at::Center({360, 84}, {0, 130}));
    emoji._textEmojiText = AddLabel(emoji._textChatBubble, at::Fill(12), style::kText);
}

void BuildSpriteBeam(Node& root) {
    AddCanvas(root, order::kEffects);
    auto& beam = AddGroup(root, "Beam", at::Center({0, 0})).Add<KQPfEffectSpriteBeam>();
    // The prefab is given as a name with its builder, so the spark needs no template of its own.
    // The dots and the recipe lines further down do the same.
    beam._imageBeamPrefab = {"Spark",
                             [](Node& spark) { AddIcon(spark, at::Center({90, 90}), "✨"); }};
    beam._offsetForImageTo = 320;
    beam._colFadeOutTo = Color::White().WithAlpha(0.3f);
}

void BuildDotLevel(Node& root) {
    AddCanvas(root, order::kHud);
    auto& dots = root.Add<KQPfUIDotImageLevelProgress>();
    // The row starts empty; the component fills it with copies of the prefab below.
    dots._rootImage = AddRow(root, at::Center({400, 48}));
    // A dot brings its own size of 40 by 40, because the box inside only fills its parent and
    // would have no size otherwise. The box is white so that a tint laid over it comes out as the
    // exact colour.
    dots._prefabImage = {"Dot", [](Node& dot) {
                             dot.Add<RectTransform>().SetSizeDelta({40, 40});
                             AddBox(dot, at::Fill(), color::kWhite, Box::kRound);
                         }};
    dots._colorActive = tone::kOrange.face;
}

// The width matches the column that BuildDeliveryOrder puts the lines in. Of the 620, the name
// gets 0.72, about 446, and the price the remaining 174.
void BuildRecipeLine(Node& root) {
    root.Add<RectTransform>().SetSizeDelta({620, 46});
    auto& line = root.Add<KQPfUIDeliveryOrderAppOrderItemOneRecipe>();
    line._textRecipeName = AddLabel(root, at::Columns(0, 0.72f), style::kText.Left());
    line._textRecipePrice = AddLabel(root, at::Columns(0.72f, 1), style::kText.Right());
}

void BuildDeliveryOrder(Node& root) {
    auto& item = root.Add<KQPfUIDeliveryOrderAppOrderItem>();
    Node& card = AddGroup(AddCard(root, at::Fill(8)), "Content", at::Fill(36, 20));
    item._textOrderNumber = AddLabel(card, at::TopLeft({460, 56}), style::kHeading.Left());
    // Starts where the order number ends, at 460, and is 160 wide, so the two together are as wide
    // as the recipe lines.
    item._textOrderTime = AddLabel(card, at::TopLeft({160, 56}, {460, 0}), style::kNote.Right());
    // Anchored at the bottom of the card but filled from its own top, so a short order begins
    // right under the heading. Four lines of 46 take 184 of the 190; gaps between them would leave
    // room for fewer.
    item._rootRecipeItems = AddColumn(card, at::BottomLeft({620, 190}), {.align = anchor::kTop});
    item._prefabRecipeItem = {"Recipe", BuildRecipeLine};
    // Fee and total are 60 high and centred 36 above and below the middle, which leaves 12 between
    // them.
    item._textDeliveryFee =
        AddStat(card, at::Center({480, 60}, {160, 36}), Term("TextDeliveryFee"));
    item._textTotalPrice = AddStat(card, at::Center({480, 60}, {160, -36}), Term("TextTotalSum"));
    item._btnAcceptOrder =
        AddButton(card, at::TopRight({320, 112}), {.title = Term("ActionNameAcceptOrder")});
    item._btnDeclineOrder = AddButton(card, at::BottomRight({320, 112}),
                                      {.title = Term("TextDeclineOrder"), .tone = tone::kRed});
}

void BuildDeliveryOrderApp(Node& root) {
    AddCanvas(root, order::kPhone);
    auto& app = root.Add<KQPfUIDeliveryOrderApp>();
    // Everything that can be seen hangs under this pivot, so hiding it takes the blocker and the
    // phone away together, while the component on the root stays active.
    app._pivotShow = AddGroup(root, "Pivot");
    app._pivotShow->SetActive(false);
    AddBlocker(app._pivotShow);
    const PhoneFrame frame = AddPhone(app._pivotShow, tone::kTeal);
    // Only the phone is moved. The blocker is its sibling and keeps covering the screen meanwhile.
    app._pivotMove = RectOf(frame.phone);
    AddLabel(frame.appBar, at::Fill(), style::kHeading.On(tone::kTeal), Term("TextDeliveryOrders"));
    app._btnExit = AddCloseButton(frame.appBar, at::Right(kIconButtonSize, {kGap, 0}));
    app._listView = AddList(AddWell(frame.page, at::Fill()), at::Fill(12));
    // The 320 is the height of a row. The order's card fills its row, so the fixed heights in
    // BuildDeliveryOrder have to fit within it.
    AddRowTemplate(*app._listView, "Order", 320, BuildDeliveryOrder);
    Image& error = AddSlab(frame.page, at::Bottom({1100, 90}, {0, kGap}), tone::kRed);
    // The slab and not just the label is kept as the root, so hiding it leaves no empty red bar.
    // It is added after the list and lies over its lower end.
    app._rootErrorMessage = error.GetNode();
    app._textErrorMessage = AddLabel(error, at::Fill(12), style::kText.On(tone::kRed));
}

// Takes the first three acquired menus without checking the count, so it needs an archive with at
// least three. The time is in seconds of the day: 12.5 * 3600 is 45000, half past twelve.
void ShowSampleOrders(KQPfUIDeliveryOrderApp& app) {
    const auto menus = Archives().Util_GetAllAcquiredMenus();
    const KQDataTypeDeliveryOrderInfo order{
        .OrderNumber = 7,
        .OrderTime_Seconds = 12.5f * 3600,
        .OrderedFrontRecipes = {menus.begin(), menus.begin() + 3},
        .DeliveryFee = 3,
        .AllRecipePrice = 18.5f};
    // Three copies of one order are enough to fill the list. No callback is passed.
    app.ShowDialog({order, order, order}, nullptr);
}

// Most widgets are registered along with a function that brings them into view, because their
// builders leave them without a value, hidden or not yet started.
const ContentModule kSpareWidgets([](Resources& resources) {
    resources.AddTemplate("Spare/VideoButton", BuildVideoButton);
    AddShown<KQPfUIInternetChecker>(resources, "Spare/InternetChecker", BuildInternetChecker,
                                    [](auto& checker) { checker._pivot->SetActive(true); });
    AddShown<KQPfUIHandSimulator>(resources, "Spare/HandSimulator", BuildHandSimulator,
                                  [](auto& hand) {
                                      // Switched off first, so that the mouse does not override
                                      // the position set on the next line.
                                      hand._followMouse = false;
                                      hand.SetPositionInUGUI(Vec3{0});
                                      hand.ShowHand(true);
                                  });
    AddShown<KQPfUIHUDProgress>(resources, "Spare/WorldGauge", BuildWorldGauge,
                                [](auto& gauge) { gauge.SetValue(0.6f, true); });
    AddShown<KQPfUIEffectEmoji>(resources, "Spare/Emoji", BuildEmoji,
                                [](auto& emoji) { emoji.StartEffect(0); });
    AddShown<KQPfEffectSpriteBeam>(resources, "Spare/SpriteBeam", BuildSpriteBeam,
                                   [](auto& beam) { beam.StartEffect(); });
    AddShown<KQPfUIDotImageLevelProgress>(resources, "Spare/DotLevel", BuildDotLevel,
                                          [](auto& dots) { dots.SetLevel(2, 5); });
    // Registered under the path of its pool id and not under "Spare/", so that a lookup by that id
    // finds this template.
    AddShown<KQPfUIDeliveryOrderApp>(resources, PathOf(PoolId::KQPfUIDeliveryOrderApp),
                                     BuildDeliveryOrderApp, ShowSampleOrders);
});

}  // namespace
