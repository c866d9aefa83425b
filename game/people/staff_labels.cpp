/*
 * Keeps a floating label showing the working time that is left. The setters store their values and
 * redraw at once, while the frame update turns the label to the camera and redraws about once a
 * second.
 */
#include "game/people/staff_labels.h"

#include "engine/ui/label.h"
#include "game/core/money.h"
#include "game/people/chat_dialog.h"
#include "game/store/game_manager.h"

namespace {
constexpr float kRefreshPeriod = 1;
}

void KQPfStaffRemainedTime::OnCreate() {
    if (Wired(_textRemainedTime))
        VerifyAwake();
}

void KQPfStaffRemainedTime::VerifyAwake() {
    // The exchange returns the old flag, so only the first call hides the node.
    if (!std::exchange(_awakeVerified, true))
        GetNode().SetActive(false);
}

void KQPfStaffRemainedTime::SetStaffWorkingTimeInfo(int startDay, float startSeconds,
                                                    float workingDuration) {
    _workingStartDay = startDay;
    _workingStartSeconds = startSeconds;
    _workingDuration = workingDuration;
    _Refresh();
}

void KQPfStaffRemainedTime::SetStaffType(KQStaffType type) {
    _staffType = type;
    _Refresh();
}

void KQPfStaffRemainedTime::Cleanup() {
    ClearWorkingTimeInfo();
    _elapsed = 0;
}

void KQPfStaffRemainedTime::OnUpdate() {
    FaceCamera(GetNode());
    if ((_elapsed += Time::Delta()) < kRefreshPeriod)
        return;
    // Carries the remainder over: 1.02 leaves 0.02, so late frames don't add up to drift.
    _elapsed -= kRefreshPeriod;
    _Refresh();
}

void KQPfStaffRemainedTime::_Refresh() {
    if (!_textRemainedTime)
        return;
    if (_workingStartDay < 0 || _workingDuration <= 0)
        return _textRemainedTime->SetText("");
    const float worked = GameManager().DayAndNight().ElapsedSecondsForWorkingHour(
        _workingStartDay, _workingStartSeconds);
    // Clamped for overtime: 3600 allowed and 4000 worked shows zero, not -400.
    _textRemainedTime->SetText(
        AfxGlobal::TimeToStringHourMin(std::max(_workingDuration - worked, 0.0f)));
}
