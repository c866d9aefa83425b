#pragma once

#include "game/catalog/people_types.h"
#include "game/core/objects/scene_object.h"

class Label;

/// Floats over somebody who can be hired.
class KQPfNPCStaffJobSeekingSign : public SceneObjectProperty {};

/// Floats over somebody whose time in the branch is limited, and counts the store's opening hours
/// down as "hh:mm". It starts hidden.
class KQPfStaffRemainedTime : public SceneObjectProperty {
public:
    // Set by the template.
    Ref<Label> _textRemainedTime;

    /// Whose time it counts; the text is brought up to date at once.
    void SetStaffType(KQStaffType type);
    /// In seconds of the store's clock. Without a day or a duration the text is empty.
    void SetStaffWorkingTimeInfo(int startDay, float startSeconds, float workingDuration);
    void ClearWorkingTimeInfo() { SetStaffWorkingTimeInfo(-1, 0, 0); }
    void Cleanup();
    /// Does the first hiding now, so that the creation hook does not undo an early showing.
    void VerifyAwake();

protected:
    void OnCreate() override;

private:
    void OnUpdate() override;
    void _Refresh();

    KQStaffType _staffType = KQStaffType::None;
    int _workingStartDay = -1;
    float _workingStartSeconds = 0;
    float _workingDuration = 0;
    float _elapsed = 0;
    bool _awakeVerified = false;
};
