/*
 * Builds the pop-ups and strips of the level mode and registers them as templates, some with a
 * sample state to be shown in. A build function puts a component on the root, adds the visible
 * parts and stores them in the component's fields; the component then works on those fields alone.
 * Where a thing has several looks, such as locked and normal, they are stacked in the same place
 * for the component to switch between. The level panel combines the strips, the item buttons and
 * the character card on one page.
 */
#include "content/screens/kit/kit.h"
#include "content/templates/pooled.h"
#include "content/templates/shown.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/object_pool.h"
#include "game/level_mode/level_strips.h"
#include "game/level_mode/main_scene_panels.h"
#include "game/level_mode/special_items.h"
#include "game/ui/kit/buttons/simple_button.h"

using namespace kit;

namespace {

// Shared by the goal card and its three waypoints, so the card keeps its size along the way.
constexpr Vec2 kGoalSize{640, 260};
// The picture ends 206 below the top of the body, and the names under it start at 220 or 230. A
// larger picture has to push those strips down too.
constexpr Placement kPicturePlace = at::Top({200, 200}, {0, 6});

// A dialog that is visible as soon as it is built and has no close button, so its callers add a
// button of their own with AddOnlyButton. The title is a key that goes through Term, not the text
// itself.
DialogFrame AddOpenFrame(Node& root, Vec2 size, const char* title, const Tone& tone) {
    const DialogFrame frame =
        AddDialogFrame(root, {.size = size, .title = Term(title), .tone = tone, .closable = false});
    frame.pivot.SetActive(true);
    return frame;
}

// Returns the button without a click handler; the callers store it in a field of their component.
KQPfUISimpleButton& AddOnlyButton(const DialogFrame& frame, const char* title) {
    return AddButton(AddFooter(frame.body), at::Size(kButtonSize), {.title = Term(title)});
}

// The card itself is built in the centre, and the three empty groups only mark where it comes
// from, rests and leaves to.
void BuildGoal(Node& root) {
    AddCanvas(root, order::kHints);
    auto& goal = root.Add<KQPfUIGoal>();
    // Two card widths beyond the edge: with a width of 640 the offset is -1280, so the near side
    // of the card is still 640 outside. The exit on the right mirrors this.
    goal._moveFrom = AddGroup(root, "From", at::Left(kGoalSize, {-2 * kGoalSize.x, 0}));
    goal._moveTarget = AddGroup(root, "Target", at::Center(kGoalSize));
    goal._moveTo = AddGroup(root, "To", at::Right(kGoalSize, {-2 * kGoalSize.x, 0}));
    Image& card = AddCard(root, at::Center(kGoalSize));
    goal._moveObject = card.GetNode();
    goal._textLevel = AddTitleBand(card, "", tone::kTeal, 96);
    goal._textTargetGoal = AddStat(card, at::BottomStrip(110, 28, 60), Term("TextLevelGoal"), "🎯");
}

void BuildDifficultyInfo(Node& root) {
    auto& info = root.Add<KQPfUILevelDifficultyInfo>();
    const DialogFrame frame = AddOpenFrame(root, {800, 620}, "TextLevelGoal", tone::kRed);
    // Each look is a group with its own picture and caption, named after its text key. Both lie in
    // the same place, so only one may be active at a time; the very hard one is switched off
    // below.
    const auto addLook = [&](const char* picture, const char* text) -> Node& {
        Node& look = AddGroup(frame.body, text);
        AddIcon(look, kPicturePlace, picture);
        AddLabel(look, at::TopStrip(70, 220), style::kHeading, Term(text));
        return look;
    };
    info._frameScale = frame.panel;
    info._rootHard = addLook("🌶️", "TextLevelHard");
    info._rootVeryHard = addLook("🔥", "TextLevelVeryHard");
    info._rootVeryHard->SetActive(false);
    info._btnPlay = AddOnlyButton(frame, "TextLevelPlay");
}

/// Special items have no icons of their own, so a gift stands behind the place for one.
Image& AddItemPicture(Parent parent, const Placement& placement) {
    // The inner icon is returned, so a picture that a caller sets later is drawn over the gift and
    // does not replace it.
    return AddIcon(AddIcon(parent, placement, "🎁"), at::Fill());
}

void BuildManual(Node& root) {
    AddCanvas(root, order::kPanels);
    auto& manual = root.Add<KQPfUISpecialItemManual>();
    Image& panel = AddPanel(root, at::Bottom({1100, 240}, {0, 60}));
    manual._pivot = panel.GetNode();
    manual._iconSpecialItem = AddItemPicture(panel, at::Left({170, 170}, {36, 0}));
    // The texts start at 240, clear of the picture, which ends at 36 + 170 = 206. The two rows
    // meet at 0.45 of the panel's height of 240: the name runs from 24 to 108 and the description
    // from 108 to 204.
    manual._textSpecialItemName =
        AddLabel(panel, at::Rows(0.1f, 0.45f, {.left = 240, .right = 90}), style::kHeading.Left());
    manual._textSpecialItemDescription =
        AddLabel(panel, at::Rows(0.45f, 0.85f, {.left = 240, .right = 40}), style::kText.Left());
    manual._btnExit = AddCloseButton(panel);
}

void BuildUnlockItem(Node& root) {
    auto& unlock = root.Add<KQPfUIUnlockSpecialItem>();
    const DialogFrame frame = AddOpenFrame(root, {900, 720}, "TextLevelNewItem", tone::kPurple);
    unlock._windowFrame = frame.panel;
    // The frame does not hand over its background, so it is looked up as an image under the pivot.
    // This depends on how the frame is put together: an image placed ahead of the background could
    // be found in its stead.
    unlock._imageBackground = frame.pivot.GetInChildren<Image>();
    unlock._iconSpecialItem = AddItemPicture(frame.body, kPicturePlace);
    // The tag hangs on the picture and not on the body, so the count moves and scales along with
    // the item.
    unlock._textSpecialItemCount =
        AddTag(unlock._iconSpecialItem, at::BottomRight({90, 56}, {-30, 0}), tone::kOrange);
    unlock._textSpecialItemName = AddLabel(frame.body, at::TopStrip(70, 230), style::kHeading);
    unlock._textSpecialItemDescription = AddLabel(frame.body, at::TopStrip(60, 304), style::kText);
    unlock._btnClaim = AddOnlyButton(frame, "TextLevelClaim");
    // A recipe for further gifts, not a node: a name and a function that fills an empty node. The
    // function adds the RectTransform itself, and its size of 200 by 200 matches kPicturePlace, so
    // a gift made from it is as large as the picture in the dialog.
    unlock._specialItemIconFrame = {"Gift", [](Node& gift) {
                                        gift.Add<RectTransform>().Place(at::Center({200, 200}));
                                        AddItemPicture(gift, at::Fill());
                                    }};
}

void BuildUnlockEquipment(Node& root) {
    auto& unlock = root.Add<KQPfUIUnlockNewEquipment>();
    const DialogFrame frame = AddOpenFrame(root, {800, 620}, "TextLevelNewEquipment", tone::kTeal);
    unlock._iconEquipment = AddIcon(frame.body, kPicturePlace, "🧰");
    // The picture and this name are filled in while building, so the dialog reads as complete
    // without any further call.
    unlock._textEquipmentName =
        AddLabel(frame.body, at::TopStrip(70, 220), style::kHeading, Term("TextLevelEquipment"));
    unlock._btnExit = AddOnlyButton(frame, "TextLevelContinue");
}

// One stop of the progress strip, with the grey and the green slab on the same spot. The icon is
// inset by 18 on each side, which leaves 64 of a step of 100 but only 20 of a step of 56; the
// small steps are given no icon.
KQPfUILevelProgressItem& AddStep(Parent row, float size, const Icon& icon = {}) {
    auto& step = AddGroup(row, "Step", at::Size(Vec2{size})).Add<KQPfUILevelProgressItem>();
    step._imageProgressButtonDisable = AddSlab(step, at::Fill(), tone::kGrey, Box::kRound);
    step._imageProgressButtonNormal = AddSlab(step, at::Fill(), tone::kGreen, Box::kRound);
    step._imageIcon = AddIcon(step, at::Fill(18), icon);
    return step;
}

void AddProgress(Parent parent, const Placement& placement) {
    auto& strip = AddRow(parent, placement).Add<KQPfUILevelProgress>();
    strip._levelProgressBegin = AddStep(strip, 100, "🚚");
    for (int i = 0; i < 6; ++i)
        strip._levelProgressItems.emplace_back(AddStep(strip, 56));
    strip._levelProgressEnd = AddStep(strip, 100, "🏁");
    // Comes last, when the begin, the six steps between and the end are all in place, so that the
    // whole strip starts from a count of none.
    strip.SetPassedCount(0);
}

// Five levels in a row, each with the same layers; only the first is marked as activated. The hard
// and very hard icons share a corner, so they are meant to be seen one at a time.
KQPfUILevelProgress2& AddComingLevels(Parent parent, const Placement& placement) {
    auto& strip = AddRow(parent, placement).Add<KQPfUILevelProgress2>();
    for (int i = 0; i < 5; ++i) {
        auto& item = AddGroup(strip, "Level", at::Size({120, 120})).Add<KQPfUILevelProgress2Item>();
        item._activated = i == 0;
        // Reaches 8 beyond the item on each side, 136 against 120, and is added before the slabs,
        // so that only a golden rim shows around them.
        item._frameBorderLight = AddBox(item, at::Fill(-8), color::kGold, 34).GetNode();
        item._imageNormal = AddSlab(item, at::Fill(), tone::kGrey).GetNode();
        item._imageActivated = AddSlab(item, at::Fill(), tone::kGreen).GetNode();
        item._textLevel = AddLabel(item, at::Fill(), style::kHud.Sized(56));
        item._frameHard = AddIcon(item, at::TopRight({52, 52}, {-14, -14}), "🌶️").GetNode();
        item._frameVeryHard = AddIcon(item, at::TopRight({52, 52}, {-14, -14}), "🔥").GetNode();
        strip._levelProgressItems.emplace_back(item);
    }
    return strip;
}

// The normal and the locked button fill the same place, and the count and the price share the top
// right corner. The tags are added after the buttons so that they lie on top.
void AddItemButton(Parent row, KQSpecialItemType type) {
    auto& item = AddGroup(row, "Item", at::Size({260, 120})).Add<KQPfUIItemButton>();
    item._specialItemType = type;
    item._btnNormal =
        AddButton(item, at::Fill(), {.title = NameOfSpecialItem(type), .tone = tone::kPurple});
    item._btnLocked = AddButton(item, at::Fill(), {.title = "", .tone = tone::kGrey});
    Label& count = AddTag(item, at::TopRight({64, 52}, {-16, -20}), tone::kRed);
    // AddTag returns the label, but the component goes on the label's parent, the tag itself, so
    // that hiding the component's node hides the plate along with the number.
    item._counter = count.GetNode().Parent()->Add<KQPfUIItemButtonCount>();
    item._counter->_textCount = count;
    Label& price = AddTag(item, at::TopRight({96, 52}, {-16, -20}), tone::kYellow);
    item._price = price.GetNode().Parent()->Add<KQPfUIItemButtonPrice>();
    item._price->_textPrice = price;
}

void AddCharacterItem(Parent parent, const Placement& placement) {
    auto& item = AddGroup(parent, "Character", placement).Add<KQPfUIMainMenuCharacterItem>();
    item.CharacterType = KQCharacterType::PlayerCharacter1;
    // The plain and the golden card cover each other exactly, and the portrait is added after
    // both, so it stays visible whichever card is on.
    item._rootNotSelected = AddCard(item).GetNode();
    item._rootSelected = AddCard(item, at::Fill(), color::kGold).GetNode();
    item._imgIconSniper = AddIcon(item, at::Fill(24), "🧑");
    item._badge = AddBadge(item);
    item._badge->_pivot->SetActive(false);  // Nothing new to tell of the one character.
    // The card clicks by itself.
    KQPfUISimpleButton& button = AddBareButton(item);
    button._playDefaultClickSfx = false;
    button.OnClick(&item, &KQPfUIMainMenuCharacterItem::_OnButtonClickCharacterItem);
}

/// What a level's own screen is made from, on one panel.
void BuildLevelPanel(Node& root) {
    AddCanvas(root, order::kHud);
    auto& panel = root.Add<KQPfUIMainSceneLevelsSample>();
    // Everything on the panel hangs below this one node, so the component can move or hide the
    // page while the canvas stays.
    Node& page = AddGroup(root, "Pivot");
    panel._pivot = RectOf(page);
    AddProgress(page, at::TopStrip(110, 60));
    // Starts at 260, well below the progress strip, which covers 60 to 170.
    panel._levelProgress = AddComingLevels(page, at::TopStrip(130, 260));
    panel._btnPlay = AddButton(page, at::Center(kButtonSize), {.title = Term("TextLevelPlay")});
    AddCharacterItem(page, at::Left({200, 200}, {120, 0}));

    auto& moves = AddPlate(page, at::Right({220, 200}, {120, 0})).GetNode().Add<KQPfUIMoveCount>();
    // The title and the count overlap by 0.05 of the plate's height, 10 of its 200, which gives
    // the large figure more room.
    moves._textTitle = AddLabel(moves, at::Rows(0.05f, 0.4f), style::kHud, Term("TextLevelMoves"));
    moves._textRemainedMoveCount = AddLabel(moves, at::Rows(0.35f, 0.95f), style::kHeadline, "0");
    Node& items = AddRow(page, at::BottomStrip(130, 90), {.spacing = 2 * kGap});
    // One button for each type the descriptor lists, so a new type appears here by itself but also
    // widens the row. Buttons are 260 wide with 40 between them: three take 860, four take 1160.
    for (const KQSpecialItemType type : DescriptorElement::GetAllSpecialItemTypes())
        AddItemButton(items, type);
}

const ContentModule kWidgets([](Resources& resources) {
    // One item for both cards below; being constexpr, it can be used in their lambdas without a
    // capture.
    constexpr auto kItem = KQSpecialItemType::ShufflePassenger;
    AddPooled(resources, PoolId::KQPfUILevelDifficultyInfo, BuildDifficultyInfo);
    AddPooled(resources, PoolId::KQPfUIUnlockNewEquipment, BuildUnlockEquipment);
    // Those registered with AddShown need a call to have something to show, so each passes a
    // sample: here the goal runs its own routine with example numbers. The two pooled dialogs
    // above are complete once built.
    AddShown<KQPfUIGoal>(resources, PathOf(PoolId::KQPfUIGoal), BuildGoal,
                         [](auto& goal) { goal.StartRoutine(goal.RoutineShowTargetGoal(3, 25)); });
    AddShown<KQPfUISpecialItemManual>(resources, PathOf(PoolId::KQPfUISpecialItemManual),
                                      BuildManual, [](auto& card) { card.SetManualType(kItem); });
    AddShown<KQPfUIUnlockSpecialItem>(resources, PathOf(PoolId::KQPfUIUnlockSpecialItem),
                                      BuildUnlockItem,
                                      [](auto& card) { card.SetSpecialItemType(kItem); });
    AddShown<KQPfUIMainSceneLevelsSample>(resources, "LevelMode/LevelPanel", BuildLevelPanel,
                                          [](auto& panel) { panel.ShowUI(true, 0); });
});

}  // namespace
