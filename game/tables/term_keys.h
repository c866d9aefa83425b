#pragma once

#include "game/catalog/catalog.h"

/// The term that names a value; empty when it has no name. KQLocaleHandler translates these.
std::string_view TermKeyOf(KQType type);
std::string_view TermKeyOf(KQMenuType menu);
std::string_view TermKeyOf(KQInteractionType action);
std::string_view TermKeyOf(KQTabMenuItemType tab);
