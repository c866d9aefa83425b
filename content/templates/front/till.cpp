/*
 * Builds the till's screen on a counter model and wires it into the KQPfPosDevice that drives it.
 * The screen is a canvas of 600 by 420 units with a title band and three blocks, for waiting, card
 * and cash, each under its own root so that the device can switch between them. Guide frames and
 * hand points hang on the glass itself, in metres, and are worked out from the same Line values as
 * the text, so moving a line moves its guide too. The counter model must have pieces named Screen
 * and CardSlot.
 */
#include "content/templates/front/till.h"

#include "content/models/front/counter.h"
#include "content/models/front/money.h"
#include "content/screens/kit/kit.h"
#include "engine/render/add_model.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/draw/distance_field.h"

namespace {

using namespace kit;

constexpr Vec2 kSize{600, 420};
// Turns canvas units into metres for what hangs on the glass outside the canvas.
constexpr float kMetresPerUnit = models::kTillScreenSize.x / kSize.x;
constexpr float kTitleHeight = 76;
constexpr float kInset = 26;
constexpr float kCorner = 16;

/// Dark, because the figures come in bright yellow, green and red.
constexpr Color kGround = Color::Hex(0x14213b);
constexpr Color kBand = Color::Hex(0x2f5da8);
constexpr Color kCaption = Color::Hex(0xb9cdf0);
constexpr TextStyle kWriting{.size = 50, .color = color::kWhite};

/// A line of the screen, by its distance from the top.
struct Line {
    float top;
    float height;
};

// The four cash lines run from 84, just under the title band's 76, down to 326 + 86 = 412 of the
// screen's 420. kCardTotal belongs to the card block, so it may overlap them.
constexpr Line kReceived{84, 66};
constexpr Line kCashTotal{150, 66};
constexpr Line kChange{228, 94};
constexpr Line kGiving{326, 86};
constexpr Line kCardTotal{218, 160};

// Leaves the inset free on both sides, so a line is 600 - 52 = 548 wide.
Placement PlacementOf(const Line& line) {
    return at::Top({kSize.x - 2 * kInset, line.height}, {0, line.top});
}

/// A caption with a figure to its right, which is returned.
Label& AddFigure(Node& block, const Line& line, std::string_view captionKey) {
    Node& row = AddGroup(block, "Line", PlacementOf(line));
    // The two columns overlap between 0.45 and 0.5. Caption and figure are aligned to opposite
    // edges, so a long figure can use that room.
    AddLabel(row, at::Columns(0, 0.5f), kWriting.Tinted(kCaption).Left(), Term(captionKey));
    return AddLabel(row, at::Columns(0.45f, 1), kWriting.Sized(line.height * 0.86f).Right());
}

void AddTitles(KQPfPosDevice& till, Node& screen) {
    const Placement band = at::Top({kSize.x, kTitleHeight});
    Image& title = AddBox(screen, band, kBand, kCorner);
    till._rootTitlePayment = title.GetNode();
    till._textPaymentTitle = AddLabel(title, at::Fill(kInset, 0), kWriting);

    // Takes the same band as the title and is added after it, so it covers the title while it is
    // shown.
    Image& thanks = AddBox(AddGroup(screen, "Thanks", band), at::Fill(), tone::kGreen.lip, kCorner);
    till._rootTitleEffectPaymentCorrect = thanks.GetNode();
    AddIcon(thanks, at::Left({52, 52}, {120, 0}), Symbol::Check);
    AddLabel(thanks, at::Fill({.left = 60}), kWriting.Sized(54), Term("TillThanks"));
}

void AddBlocks(KQPfPosDevice& till, Node& screen) {
    Node& waiting = AddGroup(screen, "Waiting");
    till._rootWaitingPayment = waiting;
    AddIcon(waiting, at::Top({170, 170}, {0, 112}), "😊");
    AddLabel(waiting, PlacementOf({292, 100}), kWriting.Sized(72), Term("TillWelcome"));

    Node& card = AddGroup(screen, "Card");
    till._rootPaymentCard = card;
    AddIcon(card, at::Top({110, 110}, {-90, 96}), "💳");
    AddLabel(card, at::Top({200, 90}, {70, 112}), kWriting.Sized(64).Tinted(kCaption),
             Term("TillTotal"));
    till._textTotalPrice1 =
        AddLabel(card, PlacementOf(kCardTotal), kWriting.Sized(140).Tinted(color::kGold));

    Node& cash = AddGroup(screen, "Cash");
    till._rootPaymentCash = cash;
    till._textCashReceived = AddFigure(cash, kReceived, "TillReceived");
    till._textTotalPrice2 = AddFigure(cash, kCashTotal, "TillTotal");
    // A thin rule from 220 to 224, in the gap between the total, which ends at 216, and the
    // change, which starts at 228.
    AddBox(cash, PlacementOf({kChange.top - 8, 4}), kBand);
    till._textCashChange = AddFigure(cash, kChange, "TillChange");
    till._textCashGiving = AddFigure(cash, kGiving, "TillGiving");
}

/// A white rounded frame of that many texels.
SpritePtr MakeFrame(IVec2 size) {
    // `size` is captured by value because the texture is painted lazily, after this function has
    // returned.
    return Sprite::Make(Texture::MakeLazy(size, [size] {
        constexpr float kStroke = 8;
        // The box is 10 texels smaller than the bitmap each way, which leaves room for the stroke
        // and its soft edge.
        const figure::Figure frame =
            figure::RoundedBox(Vec2(size) - kStroke - 2.f, kCorner).Outline(kStroke);
        return Bitmap::Paint(size, [&](Vec2 uv) {
            // Alpha is 0.5 on the frame's edge and reaches 0 half a texel outside it, which
            // smooths the edge over one texel.
            return color::kWhite.WithAlpha(0.5f - frame.distance((uv - 0.5f) * Vec2(size)));
        });
    }));
}

SpriteRenderer& AddGuide(Node& glass, const Line& line) {
    const Vec2 size{kSize.x - 10, line.height + 6};
    // Lines are measured down from the top, but the glass has its origin in the middle with y up.
    // For kChange this gives 210 - 228 - 47 = -65 units.
    const float y = kSize.y / 2 - line.top - line.height / 2;
    // The small step along -z, together with the sorting order, keeps the frame in front of the
    // canvas.
    auto& guide = glass.AddChild("Guide", {{0, y * kMetresPerUnit, -0.004f}}).Add<SpriteRenderer>();
    guide.sprite = MakeFrame(IVec2(size));
    guide.size = size * kMetresPerUnit;
    guide.sortingOrder = 1;
    return guide;
}

/// Just right of a line's figure, so that what points at it covers no digit.
Node& AddHandPoint(Node& glass, const SpriteRenderer& guide) {
    // Half the guide's width is 0.5, so 0.53 puts the point just beyond the frame's right end.
    return glass.AddChild("HandPoint",
                          {guide.GetNode().LocalPosition() + Vec3{guide.size.x * 0.53f, 0, 0}});
}

}  // namespace

KQPfPosDevice& AddTill(Node& counterModel) {
    Node& glass = PieceOf(counterModel, "Screen");
    auto& till = glass.Add<KQPfPosDevice>();
    Node& screen = AddWorldCanvas(glass, kSize, models::kTillScreenSize.x);
    AddBox(screen, at::Fill(), kGround, kCorner);
    AddTitles(till, screen);
    AddBlocks(till, screen);

    // This guide frames the total of the card block; the cash block's total has none. The guides
    // come before the hand points, which are placed from them.
    till._tutorialMoneyGuide_Total = AddGuide(glass, kCardTotal);
    till._tutorialMoneyGuide_Change = AddGuide(glass, kChange);
    till._tutorialPosMoneyGuide_Total = AddHandPoint(glass, *till._tutorialMoneyGuide_Total);
    till._tutorialPosMoneyGuide_Change = AddHandPoint(glass, *till._tutorialMoneyGuide_Change);
    till._tutorialColorFlickerFrom = color::kGold;
    till._tutorialColorFlickerTo = color::kGold.WithAlpha(0.25f);
    till._tutorialColorFlickerDuration = 0.45f;

    Node& slot = PieceOf(counterModel, "CardSlot");
    till._creditCardInPosDevicePosition = slot;
    till._creditCardInPosDevice = AddModel(slot, "Card", models::CreditCard()).GetNode();
    till._creditCardMovePattern = Curve::Arc(0.15f);
    return till;
}
