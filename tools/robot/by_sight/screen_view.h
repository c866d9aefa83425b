#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A player who knows only the screen. `ScreenView` is what they see at one moment and `Body` the
/// fingers that they act with; the policy that plays by sight is written against this header alone,
/// and holds no handle on the game. Points are pixels from the bottom left.
namespace by_sight {

/// A text that nothing covers.
struct ScreenText {
    std::string text;  ///< Without colour tags, and on one line.
    Vec2 point;        ///< Its middle.
    Vec2 size;
    bool tappable = false;  ///< A finger there lands on it, or on the button that it is part of.
};

/// A small picture of the interface's own family, named for what it shows: "close", "check" and
/// the like.
struct ScreenIcon {
    std::string name;
    Vec2 point;
    bool tappable = false;
};

/// The arrow that runs along the edge of the screen while a task's target is out of sight.
struct EdgeMarker {
    Vec2 point;
    Vec2 pointing;  ///< A unit vector.
};

/// The large round button under the right thumb, which does what the reticle is on.
struct HandButton {
    Vec2 point;
    bool green = false;  ///< Grey while what is aimed at offers nothing from here.
};

struct Joystick {
    Vec2 center;
    float radius = 0;
};

/// The picture on the screen, shrunk to a few pixels a side; rows from the bottom up.
struct SmallPicture {
    IVec2 size{0};
    std::vector<Color> pixels;

    Color At(int x, int y) const { return pixels[size_t(y) * size.x + x]; }
};

struct ScreenView {
    Vec2 screen{0};
    double seconds = 0;  ///< Of play so far.

    std::string task;        ///< The task panel's words; empty while it shows none.
    std::string taskObject;  ///< The words of the task that stand out in colour: what it names.
    std::string taskCount;   ///< Such as "0 / 2"; empty for a task that is done in one.
    std::vector<ScreenText> texts;  ///< From the top down.
    std::vector<ScreenIcon> icons;

    // Guidance, where it is drawn.
    std::optional<Vec2> taskArrow;     ///< The arrow that hangs over the task's target.
    std::optional<EdgeMarker> marker;  ///< Only while it shows.
    std::vector<Vec2> chevrons;        ///< Of the line on the ground, from the player's feet on.
    std::vector<Vec2> hints;           ///< The fingertips of the hint hands.
    std::optional<Rect> outline;       ///< Round what is outlined.

    // The reticle.
    std::string aimLabel;  ///< The name in the pill under it; empty when it shows none.
    std::optional<HandButton> hand;
    std::optional<Joystick> stick;  ///< While the player may walk.
    SmallPicture picture;           ///< Only from a close look.

    Vec2 Center() const { return screen * 0.5f; }
    bool Shows(std::string_view text) const { return Find(text) != nullptr; }
    /// The first whose text is exactly that, preferring one that can be tapped.
    const ScreenText* Find(std::string_view text) const;
    /// The first of that name, preferring one that can be tapped.
    const ScreenIcon* FindIcon(std::string_view name) const;
    /// The first that contains that, in any case.
    const ScreenText* FindContaining(std::string_view part) const;
    bool HasGuidance() const { return taskArrow || marker || !chevrons.empty() || !hints.empty(); }
};

/// What a player does with a phone in their hands.
class Body {
public:
    virtual ~Body() = default;

    virtual ScreenView Look() = 0;
    /// Also takes in the picture, which is slower.
    virtual ScreenView LookClosely() = 0;
    virtual void Wait(float seconds) = 0;
    virtual void Tap(Vec2 point) = 0;
    virtual void Drag(Vec2 from, Vec2 to, float seconds) = 0;
    /// Keeps the left thumb on the stick, each axis in -1..1, until the next call; none lifts it.
    virtual void Thumb(std::optional<Vec2> push) = 0;
    /// Draws the next numbered picture, when pictures are asked for.
    virtual void Picture(std::string_view name) = 0;
};

/// What the view holds, on two lines, for following a player's moves.
std::string Describe(const ScreenView& view);

/// Lower case, for comparing words.
std::string Lower(std::string_view text);
/// Whether `part` is in `text`, in any case.
bool Contains(std::string_view text, std::string_view part);

}  // namespace by_sight
