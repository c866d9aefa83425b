/*
 * Registers pool templates for screen messages, floating numbers, the chat bubble and the collect
 * popup. Each builder is given a root node, adds the effect's component to it, lays out the
 * visible parts with the kit and stores references to them in the component's fields. The builders
 * set up layout and starting values; the movement is left to the components. The floating numbers
 * share one helper, and the bubble's frame is built by a function outside the unnamed namespace,
 * so that other templates can use it too.
 */
#include "game/effects/messages.h"

#include "content/screens/kit/kit.h"
#include "content/templates/effects/bubble.h"
#include "game/catalog/pool_id_list.h"
#include "game/effects/floating_numbers.h"
#include "game/effects/reward_popups.h"

namespace {

using namespace kit;

Node& AddPoint(Parent parent, std::string name, Vec2 anchor = anchor::kCenter) {
    return AddGroup(parent, std::move(name), at::Anchored(anchor, {0, 0}));
}

/// Units from the top of the screen to where an inform message's rise ends.
constexpr float kHighestMessage = 320;

void BuildInformMessage(Node& root) {
    // Ten above the order used for toasts, floating numbers and chat bubbles, so an inform message
    // is drawn over them.
    AddCanvas(root, order::kEffects + 10);
    auto& message = root.Add<KQPfUIEffectInformMessage>();
    // Low enough that its rise ends below the clock, the task and the tip under it.
    message._posFrom =
        AddGroup(root, "From",
                 at::Top({0, 0}, {0, kHighestMessage + KQPfUIEffectInformMessage::kMoveUpOffset}));
    Image& frame = AddBox(root, at::Center({0, 0}), color::kPlate.WithAlpha(0.88f), 48);
    frame.backings = {{.color = color::kShadow, .offset = {0, -8}, .softness = 24}};
    message._imageFrame = frame.GetNode();
    // The label's insets of 50 and 20 take up 100 by 40 units over both sides, so this padding
    // leaves 4 units to spare each way. Change the two together, or the text may wrap earlier than
    // the frame expects.
    message._padding = {104, 44};
    message._text =
        AddLabel(frame, at::Fill(50, 20),
                 style::kHud.Sized(KQPfUIEffectInformMessage::DefaultFontSize).Wrapped());
}

void BuildToast(Node& root) {
    AddCanvas(root, order::kEffects);
    root.Add<KQPfUIEffectToastMessage>()._text =
        AddLabel(root, at::Center({1700, 400}), style::kHeadline.Wrapped());
}

/// Returns the label, whose parent is the point that moves.
Label& AddFloatingNumber(Node& root, const TextStyle& style) {
    // The label must stay a direct child of the pivot: the builders below get the moving point
    // back with GetNode().Parent(), so a node put between the two would be moved instead.
    AddCanvas(root, order::kEffects);
    return AddLabel(AddPoint(root, "Pivot"), at::Center({600, 140}), style);
}

void BuildEarningText(Node& root) {
    auto& effect = root.Add<KQPfUIEffectMoneyEarningText>();
    effect._text = AddFloatingNumber(root, style::kHud.Sized(60));
    effect._pivotMove = effect._text->GetNode().Parent();
    effect._moveOffsetRatio = {0, -0.02f};
    // It shows under its counter, so that the counter's new figure can be read at once.
}

void BuildTextCount(Node& root) {
    auto& effect = root.Add<KQPfUIEffectTextCount>();
    effect._text = AddFloatingNumber(root, style::kHeadline.Tinted(color::kGold));
    effect._pivot = effect._text->GetNode().Parent();
}

void BuildLifeDecreased(Node& root) {
    auto& effect = root.Add<KQPfUIEffectLifeDecreased>();
    effect._text =
        AddFloatingNumber(root, style::kHud.Sized(KQPfUIEffectLifeDecreased::DEFAULT_FONT_SIZE));
    effect._pivot = effect._text->GetNode().Parent();
}

void BuildChatBubble(Node& root) {
    AddCanvas(root, order::kEffects);
    auto& bubble = root.Add<KQPfUIEffectChatDialog>();
    bubble._text = AddLabel(AddBubbleFrame(bubble, root), at::Fill(), style::kText);
}

void BuildCollectPopup(Node& root) {
    auto& popup = root.Add<KQPfUIConfirmCollect>();
    // No close control is asked for, so the collect button is the only way on that this builder
    // adds.
    const DialogFrame frame =
        AddDialogFrame(root, {.size = {860, 640}, .tone = tone::kTeal, .closable = false});
    popup._pivot = frame.pivot;
    popup._textTitle = frame.title;
    Image& well = AddWell(frame.body, at::Top({230, 230}), Box::kRound);
    // Both icons fill the same well with the same inset, so they overlap if both are active at
    // once.
    popup._rootCoinIcon = AddIcon(well, at::Fill(40), emoji::kMoney).GetNode();
    popup._rootGoldIcon = AddIcon(well, at::Fill(40), "🪙").GetNode();
    // The strip is 70 high and starts 10 units below the footer's top edge, so 60 of its units lie
    // above the footer.
    popup._textDescription =
        AddLabel(frame.body, at::BottomStrip(70, kFooterHeight - 10), style::kParagraph);
    popup._btnCollect = AddButton(AddFooter(frame.body), at::Size(kButtonSize),
                                  {.title = Term("ButtonCollectReward")});
}

const ContentModule kMessages([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfUIEffectInformMessage, BuildInformMessage);
    AddPooled(resources, PoolId::KQPfUIEffectToastMessage, BuildToast);
    AddPooled(resources, PoolId::KQPfUIEffectMoneyEarningText, BuildEarningText);
    AddPooled(resources, PoolId::KQPfUIEffectTextCount, BuildTextCount);
    AddPooled(resources, PoolId::KQPfUIEffectLifeDecreased, BuildLifeDecreased);
    AddPooled(resources, PoolId::KQPfUIEffectChatDialog, BuildChatBubble);
    AddPooled(resources, PoolId::KQPfUIConfirmCollect, BuildCollectPopup);
});

}  // namespace

// Adds no canvas of its own; BuildChatBubble puts one on the root first. The frame hangs under a
// pivot that is stored for moving the whole bubble, and is returned so that the caller can fill it
// with text.
Image& AddBubbleFrame(SpeechBubbleBase& bubble, Node& root) {
    using namespace kit;
    constexpr Color kGround = color::kInk;
    constexpr float kPointer = 40;
    bubble._pivotMove = AddPoint(root, "Pivot");
    Image& frame =
        AddBox(bubble._pivotMove, at::Pinned(anchor::kBottom, {0, 0}, {0, 22}), kGround, 28);
    bubble._imageChatFrame = frame;
    bubble._imageChatFrameArrow =
        AddIcon(frame, at::Bottom({kPointer, kPointer}), Symbol::Pointer, kGround);
    // Both marks are offset by the arrow's own size, so changing kPointer moves them along with
    // it.
    bubble._posBottomLeft = AddGroup(frame, "Left", at::BottomLeft({0, 0}, {kPointer, -6}));
    bubble._posBottomRight = AddGroup(frame, "Right", at::BottomRight({0, 0}, {kPointer, -6}));
    return frame;
}
