/*
 * Shows one task of a chain picked by `_taskKind`, as plain text or as text with a counted bar.
 * `RefreshUI` reads the task from the tables and the progress from the player's archive, and only
 * one of the two roots is active after it has drawn a task. A changed index or waiting state
 * redraws by itself; progress made in the archive does not, so the owner has to call `RefreshUI`
 * for it.
 */
#include "game/ui/hud/next_task.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "game/archive/archive_manager.h"
#include "game/tables/locale_handler.h"
#include "game/tables/static_data.h"
#include "game/tables/task_description.h"
#include "game/tables/terms.h"
#include "game/ui/kit/bars/gliding_bars.h"
#include "game/ui/kit/buttons/simple_button.h"

namespace {
constexpr float kFlashDuration = 0.15f;
constexpr int kFlashPasses = 4;
}  // namespace

void KQPfUINextTask::OnCreate() {
    if (!Wired(_pivot) || !Wired(_rootNoProgress) || !Wired(_textTaskNoProgress) ||
        !Wired(_rootWithProgress) || !Wired(_textTaskWithProgress) || !Wired(_progress))
        return;
    if (_btnTask)
        _btnTask->OnClick(this, [this] {
            ShowTaskCompleteEffect();
            OnButtonTaskClicked(*this);
        });
}

void KQPfUINextTask::SetCurrentTaskIndex(int taskIndex) {
    _currentTaskIndex = taskIndex;
    RefreshUI();
}

void KQPfUINextTask::SetWaitsForTomorrow(bool waits) {
    if (std::exchange(_waitsForTomorrow, waits) != waits)
        RefreshUI();
}

void KQPfUINextTask::RefreshUI() {
    const bool inStore = _taskKind == _KQTaskKind::PlayScene;
    const auto& chain = inStore ? Tables().TaskInfo : Tables().TaskInfoGarage;
    // The index is already stored when the lookup fails, so `CurrentTaskIndex` returns the new one
    // while the old text stays on show.
    const KQStaticTaskInfoData* task = chain.TaskOf(_currentTaskIndex);
    if (!task)
        return;

    const bool isCounted = task->TotalCount > 0;
    _rootNoProgress->SetActive(!isCounted);
    _rootWithProgress->SetActive(isCounted);
    SetText(isCounted ? _textTaskWithProgress : _textTaskNoProgress,
            KQTaskType::DescriptionOfTask(task));
    if (!isCounted)
        return;

    const ArchivePlayerTask& record = Archives().PlayerTask();
    const int cleared = inStore ? record.Play_GetTaskClearedCount(_currentTaskIndex)
                                : record.Garage_GetTaskClearedCount(_currentTaskIndex);
    _progress->SetCustomText(_waitsForTomorrow ? Localized(terms::TextTaskTomorrow)
                                               : fmt::format("{} / {}", cleared, task->TotalCount));
    // `TotalCount` is above zero here, so the division holds; 3 of 4 fills 0.75, and the bar
    // clamps anything above 1.
    _progress->SetValue(float(cleared) / float(task->TotalCount), false);
}

void KQPfUINextTask::ShowTaskCompleteEffect() {
    if (!_imgEffect)
        return;
    // Ends a flash still running, so that two fades do not write the same alpha.
    tween::Kill(_imgEffect);
    tween::Fade(*_imgEffect, _imgEffectAlphaTo, kFlashDuration)
        .From(0)
        .SetEase(Ease::InOutSine)
        .SetLoops(kFlashPasses, Loop::Yoyo);
}
