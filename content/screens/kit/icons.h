#pragma once

#include "engine/render/sprite.h"

namespace kit {

/// The flat white family for controls: sharp at any size, and tinted by the image's colour.
enum class Symbol : int32_t {
    Close,
    Check,
    Plus,
    Minus,
    Left,
    Right,
    Up,
    Down,
    ArrowLeft,
    ArrowRight,
    ArrowUp,
    ArrowDown,
    Play,
    Pause,
    FastForward,
    Video,
    Undo,
    Backspace,
    Exit,
    Menu,
    Gear,
    Home,
    Lock,
    Trash,
    Search,
    Info,
    Question,
    Alert,
    Clock,
    Star,
    Heart,
    Bolt,
    Person,
    Cart,
    Phone,
    Sound,
    Muted,
    Music,
    Vibration,
    Disc,
    Pointer,
    Count,
};

/// What the builders take as a picture: a sprite, a symbol or an emoji such as "💰". An empty one
/// leaves a place that code fills in.
struct Icon {
    Icon() = default;
    Icon(SpritePtr sprite) : sprite(std::move(sprite)) {}
    Icon(Symbol symbol);
    Icon(const char* emoji);

    operator SpritePtr() const { return sprite; }

    SpritePtr sprite;
};

/// So that each currency looks the same everywhere.
namespace emoji {
inline constexpr const char* kMoney = "💵";
inline constexpr const char* kEnergy = "⚡";
inline constexpr const char* kGem = "💎";
inline constexpr const char* kStar = "⭐";
}  // namespace emoji

}  // namespace kit
