#pragma once

#include "engine/scene/node.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

/// What lies over what on the screen: the rectangles of the controls, texts, markers and hint hands
/// that show now, and the overlaps among them that the layout does not mean.
namespace screen_layers {

enum class Kind : int32_t {
    Control,
    Text,
    WorldText,     ///< A text in the world, as it shows on the screen; only hands must keep off it.
    Marker,        ///< An arrow along the screen's edge that points at something out of sight.
    Hand,          ///< A hint's hand.
    WorldArrow,    ///< The arrow in the world over a task's target, as it shows on the screen.
    SpeechBubble,  ///< The balloon over somebody's head, as it shows on the screen.
    /// A card that words or counters are drawn on and that is not tapped, as the day's clock: what
    /// a speech bubble or a marker keeps from under, as it does from under a control.
    Card,
    /// The strip along a panel's top that its title is written on: a card that holds only its own
    /// words and the captions of its buttons, which any other text would hide or join.
    TitleBand,
};

/// One thing that shows, in screen pixels from the bottom left.
struct Piece {
    Kind kind = Kind::Control;
    std::vector<std::array<Vec2, 4>> parts;  ///< Each may be turned; a hand has two.
    Rect bounds;                             ///< Of the parts, within the screen.
    Ref<Node> node;
    std::string name;    ///< A text's words, or the end of the node's path.
    bool round = false;  ///< A disc within its bounds, such as a round button.
    /// For a hand: where the control lies that it points at, none where it points into the world;
    /// and whether it is drawn over a dialog that is drawn over that target.
    std::optional<Rect> target;
    bool overADialog = false;
    bool cutOff = false;  ///< For a control: the screen's edge cuts off part of it.
};

struct Overlap {
    Piece a;
    Piece b;
    float area = 0;  ///< Square pixels.
};

/// From the back to the front. What a dialog's backdrop or the tutorial's dim covers does not show,
/// nor does a control that draws nothing, such as one that makes a whole card tappable.
std::vector<Piece> Pieces();

/// The overlaps that the layout does not mean. It means those of a thing and what it holds, of the
/// face and the captions of one button, of a hand and the control that it points at (but not any
/// other, nor any text), of world texts with anything but a hand that points into the world, of
/// the arrow in the world or a speech bubble with anything but a control (or, for a bubble, a card)
/// that hides much of it, and of a card with anything but a marker drawn under it or, for a title
/// band, a text that is neither its own nor a button's drawn over it.
std::vector<Overlap> UnmeantOverlaps();

struct Fault {
    std::string what;   ///< Which things; the same from frame to frame.
    std::string where;  ///< With their places on the screen.
    /// For a hand over another thing: the hand, and where its fingertip lies from the middle of
    /// that thing, in screen pixels, which stays put while the hand rests on it.
    Ref<Node> hand;
    Vec2 fingertipOffset{0};
};

/// Also each hint hand beyond the first, one guidance at a time, a hand drawn over a dialog that
/// holds the screen over what the hand points at, and a hint line that shows under a dialog that
/// holds the screen.
std::vector<Fault> Faults();

/// Looks at the screen frame after frame, and keeps each fault that lasts long enough for a player
/// to see it, once: what only passes while a panel slides in is left out. A hand is judged where it
/// comes to rest, once it has lain still there for a moment, and at the fullest of its pulse: one
/// that glides over a text on its way is no fault, one that stops on it is.
class Watch {
public:
    static constexpr double kLasting = 0.5;  ///< Seconds: a panel or a marker slides into place.
    static constexpr double kResting = 0.2;  ///< Seconds that a hand lies still on a thing.
    /// Canvas units that a hand's fingertip may bob and still rest.
    static constexpr float kRestingReach = 30;

    void Look(double secondsPlayed);
    /// With the play time at which each was first seen.
    const std::vector<std::string>& Seen() const { return _seen; }

private:
    struct Showing {
        std::string what;
        double since = 0;
        /// For a hand: where its fingertip lies from the other thing, as it did since
        /// `restingSince`.
        Vec2 restingAt{0};
        double restingSince = 0;
    };

    std::vector<std::string> _seen;
    std::vector<std::string> _reported;
    std::vector<Showing> _showing;
};

}  // namespace screen_layers
