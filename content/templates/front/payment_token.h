#pragma once

#include "game/kitchen/front/payment_method.h"

/// The card or cash that a customer holds out, as a child of their hand. It starts hidden.
KQPfPaymentMethod& AddPaymentToken(Node& hand);
