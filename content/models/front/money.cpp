/*
 * Builds upright notes, coins and a card from flat layers of print around z = 0. A face is
 * modelled towards -z and then doubled by a half turn, so that both sides read the right way
 * round. CashShape looks a type up in one table and passes its row to Coin or Bill, while
 * BlankBill is the ground that figured and plain bills share. CashShape and PlainBill make a new
 * Shape on each call; the three models come by reference from Shared.
 */
#include "content/models/front/money.h"

#include "content/models/palette.h"
#include "content/models/town/trimmings.h"

namespace models {
namespace {

using namespace palette;
using namespace shapes;
using enum KQCashType;

constexpr float kPrint = 0.0006f;  ///< Between two layers of ink.

struct Denomination {
    KQCashType type;
    std::string_view figure;
    Color color;
    float radius = 0;  ///< Of a coin.
};

// Bills leave the radius at 0, which is how CashShape tells them from coins. The widest coin has
// 0.045, half of a bill's height of 0.09.
constexpr Denomination kDenominations[] = {
    {Cent_1, "1", kCopper, 0.036f}, {Cent_5, "5", kPeach, 0.038f},
    {Cent_10, "10", kSteel, 0.04f}, {Cent_25, "25", kSkyBlue, 0.043f},
    {Cent_50, "50", kGold, 0.045f}, {Bill_1, "$1", kGreen},
    {Bill_5, "$5", kTeal},          {Bill_10, "$10", kOrange},
    {Bill_20, "$20", kBlue},        {Bill_50, "$50", kPurple},
};

Shape OnBothSides(const Shape& face) { return face + face.TurnedY(180); }

Shape Layer(const Shape& flat, int layer) { return flat.At(0, 0, -kPrint * float(layer)); }

Shape BlankBill(Color ink) {
    return Layer(Panel(kBillSize.x, kBillSize.y, Lerp(ink, kWhite, 0.72f)), 1) +
           Layer(Panel(kBillSize.x - 0.014f, kBillSize.y - 0.014f, ink), 2);
}

Shape Bill(const Denomination& bill) {
    const Color pale = Lerp(bill.color, kWhite, 0.8f);
    const Shape star = Decal(Star(0.011f, 0.005f), pale).At(0.073f, 0, 0).PairX();
    return OnBothSides(
        BlankBill(bill.color) +
        Layer(Decal(RoundedRectangle(0.116f, 0.064f, 0.03f, 4), pale) + star, 3) +
        Layer(FittedLettering(bill.figure, 0.096f, 0.042f, bill.color.Shaded(0.5f)), 4));
}

Shape Coin(const Denomination& coin) {
    const float r = coin.radius;
    return OnBothSides(
        Layer(Decal(Circle(r, 24), coin.color.Shaded(0.82f)), 1) +
        Layer(Decal(Circle(r * 0.84f, 24), Lerp(coin.color, kWhite, 0.3f)), 2) +
        Layer(FittedLettering(coin.figure, r * 1.2f, r * 0.85f, coin.color.Shaded(0.38f)), 3));
}

// The motifs share one plane without layers, so they must not overlap: the navy stripe ends at y =
// 0.026 and the gold chip below it begins at 0.015.
Shape BuildCreditCard() {
    Shape face = Decal(Star(0.022f, 0.01f), kYellow).At(0.056f, -0.022f, 0);
    face += Decal(RoundedRectangle(0.034f, 0.026f, 0.006f, 2), kGold).At(-0.052f, 0.002f, 0);
    face += Panel(0.18f, 0.018f, kNavy).At(0, 0.035f, 0);
    face += Panel(0.022f, 0.008f, kWhite).Row(3, {0.029f, 0, 0}).At(-0.032f, -0.03f, 0);
    return Extrude(RoundedRectangle(0.18f, 0.114f, 0.014f), 0.005f, kBlue) +
           OnBothSides(face.At(0, 0, -0.004f));
}

// The bills turn about a point 0.08 below the origin, to 64, 90 and 116 degrees. A plain bill is
// 3.6 mm thick with its layers on both sides, so steps of 5 mm keep the three apart.
Shape BuildFanOfBills() {
    Shape fan;
    for (int i = 0; i < 3; ++i) {
        fan += PlainBill(Lerp(kGreen, kBottleGreen, 0.2f * float(i)))
                   .At(0.08f, 0, -0.005f * float(i))
                   .TurnedZ(64 + 26 * float(i))
                   .At(0, -0.08f, 0);
    }
    return fan.Scaled(0.85f);
}

// Depth keeps its scale of 1, so the gaps between the layers of ink don't shrink.
Shape BuildFoldedBill() { return PlainBill(kGreen).Scaled(0.62f, 0.8f, 1); }

}  // namespace

Shape CashShape(KQCashType type) {
    const auto* found = std::ranges::find(kDenominations, type, &Denomination::type);
    // A type without a row in the table gives an empty shape.
    if (found == std::end(kDenominations))
        return {};
    return found->radius > 0 ? Coin(*found) : Bill(*found);
}

Shape PlainBill(Color ink) {
    return OnBothSides(BlankBill(ink) +
                       Layer(Decal(Circle(0.027f, 8), Lerp(ink, kWhite, 0.72f)), 3));
}

const Model& CreditCard() { return Shared<BuildCreditCard>(); }
const Model& FanOfBills() { return Shared<BuildFanOfBills>(); }
const Model& FoldedBill() { return Shared<BuildFoldedBill>(); }

}  // namespace models
