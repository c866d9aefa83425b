#pragma once

#include "tests/programs/eyes/picture.h"
#include "tests/programs/eyes/reading.h"

#include <optional>
#include <string>
#include <vector>

/// The state of the round button that uses what the player aims at.
enum class HandButton { Missing, Grey, Green };

/// The round yellow pin with a "!" that points the way to a task's target: from the screen's edge
/// at one that is out of sight, or from close beside one in view whose arrow above it a control
/// would hide.
struct Marker {
    Blob blob;
    Point tip;
    float dx = 0;  ///< Which way it points, a unit vector in screen pixels.
    float dy = 0;
    /// What it points at, where that lies in the view a little past its tip; none for a marker at
    /// the edge, whose target is off the screen.
    std::optional<Point> target;
};

/// Where the game's guidance is drawn, and what the HUD says: all that a player sees.
struct Sight {
    Picture screen;

    std::string task;  ///< The task panel's words, without its progress.
    int done = -1;     ///< The task's progress, "done / of"; -1 when unread.
    int of = -1;
    std::string label;  ///< The words in the pill under the view, or empty.
    HandButton hand = HandButton::Missing;
    Box handBox;

    std::vector<Blob> arrows;  ///< Task arrows over their targets.
    std::vector<Marker> markers;
    std::vector<Blob> chevrons;  ///< Chevrons on the ground.
    std::optional<Point> hint;   ///< Where the hint hand's finger points.
    std::vector<Blob> outlines;  ///< Outlines of what can be tapped.
    std::optional<Point> close;  ///< A round red button with a white cross, which closes a panel.

    Point Centre() const { return {screen.width / 2, screen.height / 2}; }
    std::string Describe() const;
};

/// Looks at `screen`: colours and shapes, and the OCR for the task panel and the pill.
Sight See(Picture screen, const std::string& workFolder);

/// The hand button alone, at a glance: no reading.
HandButton HandIn(Picture screen);

/// Prints the patches of the guidance's yellow, to tune what tells them apart.
void ListYellow(const Picture& screen);
