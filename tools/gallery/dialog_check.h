#pragma once

#include <set>
#include <string>

/// The names of the templates of the dialogs that the current engine shows: shown, on a screen
/// canvas that is on, and with their panel on the screen. A template drawn as it is built shows
/// none, since a dialog waits hidden until it is opened.
std::set<std::string> ShownDialogs();

/// Names each pooled dialog that none of the pictures showed; true when there is none. Builds an
/// engine of its own.
bool EveryDialogIsShown(const std::set<std::string>& shown);
