#pragma once

#include "tests/programs/eyes/picture.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// The buttons of a keypad or a change tray: rounded cream patches the size of a thumb.
std::vector<Blob> FindButtons(const Picture& screen);

/// The green button that confirms what the buttons entered.
std::optional<Point> FindConfirm(const Picture& screen, const std::vector<Blob>& buttons);

/// The keypad's keys, '0' to '9' and '.', by what they read.
std::map<char, Point> ReadKeypad(const Picture& screen, const std::vector<Blob>& buttons,
                                 const std::string& workFolder);

/// The change tray's notes and coins, in cents, by what they read.
std::map<int, Point> ReadTray(const Picture& screen, const std::vector<Blob>& buttons,
                              const std::string& workFolder);

/// A red, green or orange button whose white words say `word`.
std::optional<Point> ButtonSaying(const Picture& screen, std::string_view word,
                                  const std::string& workFolder);

/// The red, green or orange button at `at`, where a hint hand may hide its words.
std::optional<Point> ButtonUnder(const Picture& screen, Point at);
