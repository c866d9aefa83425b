#pragma once

/// Adds to the player's money, or takes from it, to the cent; saves it and announces the new total.
void ChangeMoney(float change);
/// The same, and the counters show the change.
void ChangeMoneyWithEffect(float change);

/// Whether the money held pays `price`, to the cent.
bool CanPay(float price);

/// What the counters show: the money and energy saved, less what has been saved already but is yet
/// to be handed over on the screen, such as a level's reward until its dialog is closed.
float MoneyOnScreen();
int EnergyOnScreen();

/// Keeps money and energy that the records hold already off the counters.
void HoldBackFromScreen(float money, int energy);
/// Lets what was held back reach the counters, with its figures floating beside them.
void HandOverOnScreen(float money, int energy);
/// Hands over all that is held back.
void HandOverAllOnScreen();
