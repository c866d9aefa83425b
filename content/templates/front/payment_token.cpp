#include "content/templates/front/payment_token.h"

#include "content/models/front/money.h"
#include "content/templates/kitchen/interactables.h"
#include "engine/render/add_model.h"
#include "game/effects/outline.h"
#include "game/player/input_handler_3d_click.h"

namespace {
/// Far larger than the card, for a thumb.
constexpr Vec3 kTapSize{0.42f, 0.42f, 0.2f};
constexpr Vec3 kAboveFingers{-0.03f, 0.085f, 0.03f};
}  // namespace

KQPfPaymentMethod& AddPaymentToken(Node& hand) {
    Node& node = hand.AddChild("Payment", {kAboveFingers});
    const Pose held{.rotation = Euler(-12, 0, 6), .scale = Vec3{1.25f}};
    Node& card = AddModel(node, "Card", models::CreditCard(), held).GetNode();
    Node& cash = AddModel(node, "Cash", models::FanOfBills(), held).GetNode();
    node.Add<KQInputHandler3DClick>();
    // The other kind of outline would forget, in its first frame, that it had been asked for.
    node.Add<KQOutlineAdapter>();
    auto& token = AddInteractable<KQPfPaymentMethod>(node, {.type = KQType::CustomerPaymentType,
                                                            .box = Bounds::FromCenter({}, kTapSize),
                                                            .interactable = false,
                                                            .hint = "WhatToDoTapPaymentMethod"});
    token._rootCredit = card;
    token._rootCash = cash;
    return token;
}
