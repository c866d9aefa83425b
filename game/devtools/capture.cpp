/*
 * Drives the camera, carts and furniture of a recording scene from flags that are read in every
 * update. Each component keeps its own progress and does nothing once that has run out.
 */
#include "game/devtools/capture.h"

#include "engine/core/containers.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/tween/spline_path.h"
#include "engine/tween/tween.h"
#include "game/core/define.h"
#include "game/core/my_helper.h"

void KQCreativeCameraMove::OnUpdate() {
    const Camera* camera = MyHelper::GetCamera();
    // Clearing `_move` pauses the camera, and setting it again resumes from the same point, as the
    // elapsed time is kept. A duration of 0 never moves it.
    if (!_move || !_cameraMoveFrom || !_cameraMoveTo || _elapsed >= _moveDuration || !camera)
        return;
    _elapsed += Time::Delta();
    const float t = Clamp01(_movePattern.Evaluate(Clamp01(_elapsed / _moveDuration)));
    Node& node = camera->GetNode();
    if (_applyMove)
        node.SetPosition(Lerp(_cameraMoveFrom->Position(), _cameraMoveTo->Position(), t));
    if (_applyRotation)
        node.SetRotation(glm::slerp(_cameraMoveFrom->Rotation(), _cameraMoveTo->Rotation(), t));
}

void KQCreative_SetDollyCartSpeed::OnUpdate() {
    // The exchange comes last, so the one start isn't used up while `_start` is off or the list is
    // empty.
    if (!_start || _carts.empty() || std::exchange(_started, true))
        return;
    for (const auto& [cart, speed] : _carts)
        if (cart)
            cart->_speed = speed;
}

void KQCreativeControllerInstallManyFurniture::OnCreate() {
    if (!Wired(_rootFurnitures))
        return;
    _furnitures.assign(_rootFurnitures->Children().begin(), _rootFurnitures->Children().end());
    for (Node* piece : _furnitures)
        piece->SetActive(false);
}

void KQCreativeControllerInstallManyFurniture::OnUpdate() {
    Node* next = ElementOrDefault(_furnitures, _currentShownCount);
    if (!_start || !next)
        return;
    _elapsed += Time::Delta();
    if (_elapsed <= _showingPeriod)
        return;
    // Keeping the remainder holds the rhythm: with a period of 1, a piece shown at 1.02 leaves
    // 0.02 towards the next. At most one piece appears in each update.
    _elapsed -= _showingPeriod;
    ++_currentShownCount;
    next->SetActive(true);
    tween::Kill(next);
    tween::Scale(*next, Vec3{1}, _scaleEffectDuration).From(Vec3{0}).SetEase(_scaleEffectPattern);
}

void KQCreativeSettingController::OnCreate() {
    if (!Define::DebugMakeCreatives)
        LogError(
            "[ KQCreativeSettingController ] This script is for Creative Build only, but "
            "Define.DebugMakeCreatives is false. Check it out");
}
