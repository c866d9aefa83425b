#pragma once

#include <set>
#include <string>
#include <string_view>

/// The names of the templates of the dialogs that the current engine shows: shown, on a screen
/// canvas that is on, and with their panel on the screen. A template drawn as it is built shows
/// none, since a dialog waits hidden until it is opened.
std::set<std::string> ShownDialogs();

/// Whether a dialog that the current engine shows is still popping in: the picture waits for it.
bool IsADialogArriving();

/// Prints each dialog of the current engine that is shown smaller than its panel's own size, as
/// one caught in its pop-in is; true when there is none.
bool DialogsAreWhole(std::string_view picture);

/// Names each pooled dialog that none of the pictures showed; true when there is none. Builds an
/// engine of its own.
bool EveryDialogIsShown(const std::set<std::string>& shown);
