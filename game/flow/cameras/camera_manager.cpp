/*
 * Hands the view from one rig to the next by lowering the old one's priority and raising the new
 * one's, with the brain's default blend set in between.
 */
#include "game/flow/cameras/camera_manager.h"

#include "engine/render/camera.h"
#include "game/core/my_helper.h"

namespace {
constexpr int kCamPriorityHigh = 90;
constexpr int kCamPriorityLow = 0;
}  // namespace

void ControllerCameraManager::_TryToFindBrain() {
    const Camera* camera = MyHelper::GetCamera();
    if (_brain || !camera)
        return;
    _brain = camera->GetNode().Get<CameraBrain>();
    if (_brain)
        _defaultBrainDefinition = _brain->defaultBlend;
}

void ControllerCameraManager::ActivateNewCamera(VirtualCamera* camera,
                                                std::optional<CameraBlend> blend) {
    _TryToFindBrain();
    if (_currentActiveCamera)
        _currentActiveCamera->SetPriority(kCamPriorityLow);
    if (!camera)
        return;
    // With no blend given, the scene's own returns, so an earlier call's override does not linger.
    if (_brain)
        _brain->defaultBlend = blend.value_or(_defaultBrainDefinition);
    _currentActiveCamera = camera;
    camera->SetPriority(kCamPriorityHigh);
}
