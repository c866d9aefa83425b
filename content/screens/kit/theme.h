#pragma once

#include "engine/core/color.h"
#include "engine/ui/text/text_layout.h"

namespace kit {

/// Which canvas lies over which. Add a little to one to go just above it.
namespace order {
inline constexpr int kWorldLabels = 10;  ///< What follows things in the world.
inline constexpr int kControls = 20;     ///< The joystick and the aim.
inline constexpr int kHud = 40;
inline constexpr int kPanels = 60;  ///< Checkout and cooking panels.
inline constexpr int kHints = 80;   ///< Banners, and hands that point at the world or the HUD.
inline constexpr int kPhone = 200;
/// Cards that teach a button of the HUD: over the phone, but under the dialogs, whose buttons
/// take the taps while both are up.
inline constexpr int kLessonCards = 250;
inline constexpr int kPhoneHints = 299;
inline constexpr int kDialog = 300;
inline constexpr int kMessageBox = 400;
inline constexpr int kTutorial = 450;
inline constexpr int kEffects = 500;  ///< Toasts, flying coins and confetti.
inline constexpr int kFade = 800;
inline constexpr int kVideo = 900;
}  // namespace order

namespace color {
inline constexpr Color kWhite = Color::White();
inline constexpr Color kInk = Color::Hex(0x4a2c1a);  ///< Text on panels, and outlines.
inline constexpr Color kSoftInk = Color::Hex(0x846142);
inline constexpr Color kPanel = Color::Hex(0xfff4dc);
inline constexpr Color kCard = Color::Hex(0xfffdf7);  ///< Raised from a panel.
inline constexpr Color kWell = Color::Hex(0xf1deb8);  ///< Sunk into a panel.
inline constexpr Color kLine = Color::Hex(0xe0c596);
inline constexpr Color kPlate = Color::Hex(0x2e1d14, 0.66f);  ///< Behind text over the world.
inline constexpr Color kDim = Color::Hex(0x1b1430, 0.62f);
inline constexpr Color kShadow = Color::Hex(0x1b0f08, 0.35f);
inline constexpr Color kGain = Color::Hex(0x2f9a3c);  ///< These two read well on a panel.
inline constexpr Color kLoss = Color::Hex(0xd63a30);
inline constexpr Color kGold = Color::Hex(0xffd23f);  ///< Reads well over the world.
}  // namespace color

/// The shades of something thick and coloured.
struct Tone {
    Color face;
    Color lip;
    Color rim;            ///< Also outlines the white writing on it.
    bool isPale = false;  ///< Is written on in ink instead.

    static constexpr Tone Hex(uint32_t face, uint32_t lip, uint32_t rim, bool isPale = false) {
        return {Color::Hex(face), Color::Hex(lip), Color::Hex(rim), isPale};
    }
};

namespace tone {
inline constexpr Tone kGreen = Tone::Hex(0x66cc45, 0x3c9a2c, 0x235c1c);   ///< Confirms.
inline constexpr Tone kRed = Tone::Hex(0xf45b4b, 0xc0352c, 0x74201b);     ///< Refuses.
inline constexpr Tone kBlue = Tone::Hex(0x43a9f5, 0x2677c9, 0x184678);    ///< Plays a video.
inline constexpr Tone kGrey = Tone::Hex(0xbdb8b2, 0x928c87, 0x5f5a57);    ///< Is disabled.
inline constexpr Tone kOrange = Tone::Hex(0xff9d33, 0xdb6f1b, 0x7d3d10);  ///< Everything else.
inline constexpr Tone kYellow = Tone::Hex(0xffd23f, 0xe39f1c, 0x7d4f10);
inline constexpr Tone kTeal = Tone::Hex(0x2cc2b6, 0x198f8b, 0x11524f);
inline constexpr Tone kPurple = Tone::Hex(0xa579e8, 0x784fbd, 0x452c73);
inline constexpr Tone kCream = Tone::Hex(0xfffdf7, 0xe0c596, 0xb08d5e, true);
}  // namespace tone

inline constexpr float kSmallestText = 26;
inline constexpr float kMargin = 28;  ///< From the edge of the screen.
inline constexpr float kGap = 20;     ///< Between neighbours.
inline constexpr Vec2 kButtonSize{340, 112};
inline constexpr Vec2 kIconButtonSize{104, 110};

/// How a label looks. It shrinks, down to kSmallestText, to fit its rectangle.
struct TextStyle {
    float size = 36;
    Color color = color::kInk;
    Color outline = Color::Clear();
    TextAlign align = TextAlign::Center;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
    bool wraps = false;

    template <class Field>
    constexpr TextStyle With(Field TextStyle::* field, Field value) const {
        TextStyle changed = *this;
        changed.*field = value;
        return changed;
    }
    constexpr TextStyle Sized(float to) const { return With(&TextStyle::size, to); }
    constexpr TextStyle Tinted(Color to) const { return With(&TextStyle::color, to); }
    constexpr TextStyle Outlined(Color to = color::kInk) const {
        return With(&TextStyle::outline, to);
    }
    constexpr TextStyle Left() const { return With(&TextStyle::align, TextAlign::Left); }
    constexpr TextStyle Right() const { return With(&TextStyle::align, TextAlign::Right); }
    constexpr TextStyle Top() const {
        return With(&TextStyle::verticalAlign, TextVerticalAlign::Top);
    }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }
    /// As it is written on something of that tone.
    constexpr TextStyle On(const Tone& tone) const {
        return tone.isPale ? Tinted(color::kInk).Outlined(Color::Clear())
                           : Tinted(color::kWhite).Outlined(tone.rim);
    }
};

namespace style {
// On panels.
inline constexpr TextStyle kHeading{.size = 48};
inline constexpr TextStyle kText{.size = 36};
inline constexpr TextStyle kParagraph = kText.Sized(42).Wrapped();
inline constexpr TextStyle kNote{.size = 30, .color = color::kSoftInk};
inline constexpr TextStyle kFigure{.size = 76};
// Over the world, and wherever a text carries bright colour tags.
inline constexpr TextStyle kHud{.size = 42, .color = color::kWhite, .outline = color::kInk};
inline constexpr TextStyle kHudNote = kHud.Sized(30);
inline constexpr TextStyle kHeadline = kHud.Sized(88);
}  // namespace style

}  // namespace kit
