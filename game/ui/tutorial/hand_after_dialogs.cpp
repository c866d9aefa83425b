/*
 * Reports once, when a dialog lets go of the screen, that a hand should return if it was there, or
 * had just been pressed away, when the dialog came.
 */
#include "game/ui/tutorial/hand_after_dialogs.h"

#include <utility>

bool HandAfterDialogs::Update(bool handExists, bool pressBegan, bool dialogHolds, double now) {
    if (pressBegan && _handExisted)
        _handEndedAt = now;
    _handExisted = handExists;
    if (dialogHolds == _dialogHeld)
        return false;
    _dialogHeld = dialogHolds;
    if (dialogHolds) {
        // A hand pressed away at 10.0 comes back after a dialog that opened at 10.8, but not after
        // one at 11.5.
        _handComesBack = handExists || now - _handEndedAt <= kPressToDialog;
        return false;
    }
    return std::exchange(_handComesBack, false) && !handExists;
}
