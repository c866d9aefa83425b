/*
 * Registers emoji sprites under resource paths, so that other code can load them by path like any
 * other icon. One table pairs each path with its emoji, and the module walks it; a new icon needs
 * just a new row.
 */
#include "engine/scene/resources.h"
#include "engine/ui/text/font.h"

namespace {

struct EmojiIcon {
    const char* path;
    const char* emoji;
};

// The icons of things that have a model are registered beside that model's template.
constexpr EmojiIcon kEmojiIcons[] = {
    {"Icons/Emoji/Angry", "😠"},
    {"Icons/Emoji/Sad", "😞"},
    {"Icons/Emoji/Surprised", "😮"},
    {"Icons/Emoji/Unsure", "😕"},
    {"Icons/Emoji/Worried", "😟"},
    {"Icons/Emoji/Yum", "😋"},
    {"Icons/Section", "🏗"},
    {"Icons/Services/CleanupEmptyBox", "📦"},
    {"Icons/Services/Delivery", "🛵"},
    {"Icons/WorkSpeeds/MovingSpeed", "👟"},
    {"Icons/WorkSpeeds/CheckoutSpeed", "💳"},
    {"Icons/WorkSpeeds/CookingSpeed", "🍳"},
    {"Icons/WorkSpeeds/MenuServingSpeed", "🛎"},
    {"Icons/WorkSpeeds/IngredientFillSpeed", "🧺"},
    {"Icons/WorkSpeeds/TableCleaningSpeed", "🧽"},
};

const ContentModule kTableIcons([](Resources& resources) {
    // The maker captures the row by value, and the row's pointers lead to string literals, which
    // last as long as the program.
    for (const EmojiIcon& icon : kEmojiIcons)
        resources.Add<SpritePtr>(icon.path, [icon] { return fonts::EmojiSprite(icon.emoji); });
});

}  // namespace
