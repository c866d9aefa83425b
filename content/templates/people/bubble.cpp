/*
 * Builds the speech bubble that floats over people: a canvas in the world with two balloons, one
 * for the icons of an order and one for talk with or without an emoji. BuildBubble creates the
 * component first, then the two layouts fill its fields with the parts they make. The result goes
 * into the pool, and the exhibit shows one sample of each layout.
 */
#include "content/screens/kit/kit.h"
#include "content/templates/pooled.h"
#include "engine/render/exhibit.h"
#include "game/catalog/menu_type_list.h"
#include "game/catalog/pool_id_list.h"
#include "game/core/asset_managers.h"
#include "game/core/managers.h"
#include "game/people/chat_dialog.h"

namespace {

using namespace kit;

// Converts canvas units to world size: 640 units make a canvas about 1.34 metres wide.
constexpr float kMetresPerUnit = 0.0021f;
constexpr Vec2 kCanvasSize{640, 480};
constexpr float kTail = 34;
constexpr float kRim = 6;
constexpr int kIconSlots = 4;
constexpr Vec2 kIconSize{112, 112};
constexpr Vec2 kTalkSize{620, 200};
constexpr TextStyle kTalk = style::kText.Sized(58).Wrapped();

constexpr float kRadius = 44;

/// A white balloon with a dark rim, whose tail ends at the canvas's centre.
Node& AddBalloon(KQPfCustomerChatDialog& bubble, Node& canvas, std::string name, Vec2 size) {
    // Raising the balloon by half its height plus the tail leaves its lower edge 34 above the
    // canvas's centre, whatever its size. For the order balloon that is 70 + 34 = 104.
    Node& balloon = AddGroup(canvas, std::move(name), at::Center(size, {0, size.y / 2 + kTail}));
    const auto addTail = [&](float side, Color color) {
        // The square's middle lies on the balloon's lower edge, so after the turn half of it
        // sticks out as a point. The dark one has a side of 34 + 12 + 4 = 50 and reaches about 35
        // down, close to the centre.
        Node& tail = AddBox(balloon, at::Bottom(Vec2{side}, {0, -side / 2}), color, 6).GetNode();
        tail.SetLocalEulerAngles({0, 0, 45});
        bubble._tails.emplace_back(RectOf(tail));
    };
    // The order matters, as later parts cover earlier ones: dark tail, dark rim, white card, then
    // the white tail, which hides the rim where tail and card meet.
    addTail(kTail + 2 * kRim + 4, color::kInk);
    AddBox(balloon, at::Fill(-kRim), color::kInk, kRadius + kRim);
    AddBox(balloon, at::Fill(), color::kCard, kRadius);
    addTail(kTail + 4, color::kCard);
    return balloon;
}

// The starting width of 150 fits one icon: 19 + 112 + 19. The second slot begins at 131, so more
// icons need a wider balloon.
void AddOrderLayout(KQPfCustomerChatDialog& bubble, Node& canvas) {
    Node& balloon = AddBalloon(bubble, canvas, "Order", {150, 140});
    bubble._rootOrderMenu = RectOf(balloon);
    bubble._sizeIconMenu = kIconSize;
    for (int i = 0; i < kIconSlots; ++i)
        bubble._iconMenus.emplace_back(
            AddIcon(balloon, at::Left(kIconSize, {19 + kIconSize.x * float(i), 0})));
    balloon.SetActive(false);
}

void AddTalkLayout(KQPfCustomerChatDialog& bubble, Node& canvas) {
    Node& balloon = AddBalloon(bubble, canvas, "Talk", kTalkSize);
    bubble._rootTalk = balloon;
    bubble._rootWithEmoji = AddGroup(balloon, "WithEmoji");
    bubble._rootNoEmoji = AddGroup(balloon, "NoEmoji");
    bubble._iconEmoji = AddIcon(bubble._rootWithEmoji, at::Left({124, 124}, {26, 0}));
    // Index 0 is the text beside the emoji, index 1 the text without one. The first starts at 166,
    // which is 16 past the emoji's right edge at 26 + 124.
    bubble._textTalks = {
        AddLabel(bubble._rootWithEmoji, at::Fill({.left = 166, .right = 24}), kTalk.Left()),
        AddLabel(bubble._rootNoEmoji, at::Fill(28, 12), kTalk)};
}

// With the present sizes the tail inset comes to 44 + 6 + 50 * 0.71 = 85.5. Its bracket repeats
// the side of the dark tail from AddBalloon, so the two have to change together.
void BuildBubble(Node& root) {
    auto& bubble = root.Add<KQPfCustomerChatDialog>();
    bubble._pivot = root.AddChild("Pivot");
    // The turned square's half diagonal, clear of the rounded corner.
    bubble._tailInset = kRadius + kRim + (kTail + 2 * kRim + 4) * 0.71f;
    // The root turns its front to the camera, and a canvas is read from behind.
    Node& canvas = AddWorldCanvas(bubble._pivot, kCanvasSize, kCanvasSize.x * kMetresPerUnit,
                                  {.rotation = Yaw(180)});
    // What a speaker in view says is read past the truck's window frames and counters.
    canvas.Get<Canvas>()->drawnOverWorld = true;
    // Placed on the canvas itself, so that one group covers both balloons.
    bubble._veil = canvas.Add<CanvasGroup>();
    bubble._smallestTextOnScreen = kSmallestText;
    AddOrderLayout(bubble, canvas);
    AddTalkLayout(bubble, canvas);
}

// Takes two bubbles from the pool, one per layout, and sets them half a metre apart in height so
// that they do not overlap.
void ShowSamples(Node& root) {
    PopChatDialog(root, {0, 0.2f, 0})
        ->ShowChatDialogMenu({KQMenuType::Burger_Cheese, KQMenuType::BurgerSide_FrenchFries},
                             nullptr, 0);
    PopChatDialog(root, {0, 0.7f, 0})
        ->ShowChatDialogTalk(Term("Talk_NoAvailableCounter5"),
                             Hub().Sprites->SpriteOfNPCEmotion(KQNPCEmotionType::Angry), nullptr,
                             0);
}

const ContentModule kBubble([](Resources& resources) {
    AddPooled(resources, PoolId::KQPfCustomerChatDialog, BuildBubble);
    // The build step is empty because the samples come from the pool and the sprite manager, which
    // need the running game; the work is left to the prepare step.
    AddExhibit(resources, "People/Bubbles",
               {.build = [](Node&) {},
                .prepare = ShowSamples,
                .view = Viewpoint{.eye = {0, 0.8f, 1.6f}, .target = {0, 0.7f, 0}},
                .seconds = 0.5f,
                .needsGame = true});
});

}  // namespace
