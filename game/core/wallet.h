#pragma once

/// Adds to the player's money, or takes from it, to the cent; saves it and announces the new total.
void ChangeMoney(float change);
/// The same, and the counters show the change.
void ChangeMoneyWithEffect(float change);
