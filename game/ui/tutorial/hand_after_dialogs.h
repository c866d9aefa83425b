#pragma once

/// Any press ends a hint hand, and so does the press that opens a dialog, or one inside it. Yet a
/// player who looked at a dialog has not turned away from what the hand showed: once no dialog
/// holds the screen, its owner shows the hand again. Fed once a frame; times are seconds of the
/// wall clock, since a dialog may stop the game's.
class HandAfterDialogs {
public:
    /// Seconds from a press to the dialog that it opened holding the screen.
    static constexpr double kPressToDialog = 1;

    /// True on the one frame in which the hand should be shown again.
    bool Update(bool handExists, bool pressBegan, bool dialogHolds, double now);

private:
    double _handEndedAt = -2 * kPressToDialog;  ///< By a press.
    bool _handExisted = false;                  ///< In the frame before.
    bool _dialogHeld = false;
    bool _handComesBack = false;
};
